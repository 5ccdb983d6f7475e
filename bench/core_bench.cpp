// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "core/catalogue.h"
#include "core/density.h"
#include "core/liquid_range.h"

namespace {

using namespace gasdensity;

void BM_FindSubstanceFirst(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FindSubstance("乙炔"));
}
void BM_FindSubstanceLast(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FindSubstance("氙"));
}
// A miss costs one hash and one bucket probe, like a hit.
void BM_FindSubstanceMissing(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FindSubstance("未知气体"));
}
void BM_EvaluateDensity(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateDensity("氮", "-196.4"));
}
void BM_EvaluateDensityLastRow(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateDensity("氙", "-108"));
}
void BM_LiquidRangeTexts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LiquidRangeTexts("氮"));
}
void BM_FormatDensity(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatDensity(0.81058));
}

BENCHMARK(BM_FindSubstanceFirst);
BENCHMARK(BM_FindSubstanceLast);
BENCHMARK(BM_FindSubstanceMissing);
BENCHMARK(BM_EvaluateDensity);
BENCHMARK(BM_EvaluateDensityLastRow);
BENCHMARK(BM_LiquidRangeTexts);
BENCHMARK(BM_FormatDensity);

}  // namespace
