#pragma once

#include <QString>

#include <string>

// Where the window's text meets the engine's. The engine keeps 8-bit texts in
// the system's encoding, and a memo's lines are joined by CR LF there, while
// Qt's text widgets break lines with a bare LF.

inline std::string ToEngineText(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

inline QString FromEngineText(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string MemoToEngineText(QString text) {
    return ToEngineText(text.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

inline QString EngineToMemoText(const std::string& text) {
    return FromEngineText(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
