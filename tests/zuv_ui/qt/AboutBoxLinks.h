// The about box both programs share, opened from the menu (ヘルプ ▸
// バージョン情報) with the mouse: each of its links, clicked, opens its address
// with the desktop's opener, and a desktop that cannot open it is told which
// program failed on which address.
#pragma once

#include "tests/framework/qtui/QtTestWindows.h"
#include "zuv_ui/AboutBox.h"

inline void ExpectAboutBoxLinksToTellOpenerFailures(QMainWindow* main)
{
    const struct {
        QString button;
        CString target;
    } links[] = {{QStringLiteral("ホームページ"), CAboutBox::WebPage()},
                 {QStringLiteral("お問い合わせ（メール）"), CAboutBox::MailTarget()}};
    for (const auto& link : links) {
        SCOPED_TRACE(link.button.toStdString());
        ExpectOpenerFailuresOfButtonToBeTold(main, {QStringLiteral("ヘルプ"), QStringLiteral("バージョン情報")},
                                             link.button, link.target);
    }
}
