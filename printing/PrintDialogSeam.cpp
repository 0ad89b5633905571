// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog goes through here, so a test can answer it in advance.
#include "PrintDialogSeam.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>
#include <utility>

namespace {
struct Answer {
    bool confirmed;
    std::function<void(QPrinter &)> choice;
};
bool g_testMode = false;
std::optional<Answer> g_next;
int g_shown = 0;
} // namespace

bool PrintDialogSeam::exec(QPrinter &printer, QWidget *parent)
{
    if (g_testMode) {
        ++g_shown;
        if (!g_next)
            return false;
        const Answer answer = *std::exchange(g_next, std::nullopt);
        if (answer.choice)
            answer.choice(printer);
        return answer.confirmed;
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialogSeam::setTestMode(bool on)
{
    g_testMode = on;
    g_next.reset();
    g_shown = 0;
}

void PrintDialogSeam::setNextAnswer(bool confirmed, std::function<void(QPrinter &)> choice)
{
    g_next = Answer{confirmed, std::move(choice)};
}

int PrintDialogSeam::shownCount()
{
    return g_shown;
}
