#include "ui/failure_report.h"

#include <cmath>
#include <utility>

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace gasdensity::ui {
namespace {

QString KindTitle(ReportKind kind) {
    switch (kind) {
    case ReportKind::TypeMismatch: return QStringLiteral("类型不匹配");
    case ReportKind::DivisionByZero: return QStringLiteral("除数为零");
    case ReportKind::InvalidArgument: return QStringLiteral("无效的参数");
    case ReportKind::Overflow: return QStringLiteral("溢出");
    case ReportKind::PlatformCall: return QStringLiteral("无法打开网页");
    }
    return {};
}

ReportKind FromDensityKind(FailureKind kind) {
    switch (kind) {
    case FailureKind::TypeMismatch: return ReportKind::TypeMismatch;
    case FailureKind::DivisionByZero: return ReportKind::DivisionByZero;
    case FailureKind::InvalidArgument: return ReportKind::InvalidArgument;
    case FailureKind::Overflow: return ReportKind::Overflow;
    }
    return ReportKind::Overflow;
}

// Shortest text that reads back as the value, "." as the decimal point.
QString Number(double value) {
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString CriticalTemperatureAdvice(double kelvin) {
    const double celsius = std::round((kelvin - 273.15) * 100.0) / 100.0;
    return QStringLiteral("温度高于这种气体的临界温度 %1 K（%2 ℃），在此温度下不存在液体。"
                          "请输入低于 %2 ℃ 的温度。")
        .arg(Number(kelvin), Number(celsius));
}

QString DensityAdvice(const DensityFailure& failure) {
    switch (failure.cause) {
    case FailureCause::TemperatureNotANumber:
        return QStringLiteral("温度栏里不是数值。请输入温度数值，例如 -196.4。");
    case FailureCause::TemperatureOutOfRange:
        return QStringLiteral("温度数值太大，超出了可以计算的范围。请输入温度数值，例如 -196.4。");
    case FailureCause::BelowAbsoluteZero:
        return QStringLiteral("温度低于绝对零度（-273.15 ℃），这样的温度不存在。"
                              "请输入不低于 -273.15 ℃ 的温度。");
    case FailureCause::UnknownSubstance:
        return QStringLiteral("气体名称不在列表中。请从列表中选择气体名称。");
    case FailureCause::AboveCriticalTemperature:
        return CriticalTemperatureAdvice(failure.criticalTemperatureK);
    case FailureCause::ResultOutOfRange:
        return QStringLiteral("计算结果超出了数值范围。请检查输入的温度。");
    }
    return {};
}

}  // namespace

FailureMessage DensityFailureMessage(const DensityFailure& failure) {
    const ReportKind kind = FromDensityKind(failure.kind);
    return {kind, KindTitle(kind), DensityAdvice(failure)};
}

FailureMessage ServiceFailureMessage(platform::ServiceFailure failure, const QString& address) {
    QString advice;
    switch (failure) {
    case platform::ServiceFailure::None:
        break;
    case platform::ServiceFailure::NotAWebAddress:
        advice = QStringLiteral("这不是网址，程序不会打开它：\n%1").arg(address);
        break;
    case platform::ServiceFailure::HandlerRefused:
        advice = QStringLiteral("系统没有能打开网址的程序。请设置默认浏览器，"
                                "或在浏览器中输入以下网址：\n%1")
                     .arg(address);
        break;
    }
    return {ReportKind::PlatformCall, KindTitle(ReportKind::PlatformCall), advice};
}

FailureReport::FailureReport() : sink_(&ShowFailureBox) {}

FailureReport::FailureReport(Sink sink) : sink_(std::move(sink)) {}

void FailureReport::Report(const FailureMessage& message, QWidget* near) const {
    sink_(message, near);
}

void ShowFailureBox(const FailureMessage& message, QWidget* near) {
    QMessageBox box(QMessageBox::Warning, message.title, {}, QMessageBox::Ok, near);
    // The kind in bold, the advice below it: windows without a title bar
    // (no window manager) still show which kind of failure it was.
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<b>%1</b>").arg(message.title.toHtmlEscaped()));
    box.setInformativeText(message.advice);
    // Set here so the bundled font covers the button text too.
    box.button(QMessageBox::Ok)->setText(QString::fromUtf16(kConfirmText));
    box.exec();
}

}  // namespace gasdensity::ui
