// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main of every Qt test here: the offscreen platform unless another is
// set, so a test binary run by hand opens no window on the desktop. Its screen
// is a roomy desktop one: on the platform's default 800 x 600 a window that
// does not fit would be moved.
#include <QTest>

namespace gasdensity::test {

inline bool UseOffscreenUnlessSet() {
#ifdef GASDENSITY_TEST_SCREEN
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GASDENSITY_TEST_SCREEN);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return true;
}

}  // namespace gasdensity::test

// Set before main() constructs the application.
#define GASDENSITY_TEST_MAIN(TestObject)                                                                \
    [[maybe_unused]] static const bool gasdensityOffscreen = gasdensity::test::UseOffscreenUnlessSet(); \
    QTEST_MAIN(TestObject)
