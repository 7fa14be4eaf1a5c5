#pragma once
// How widget tests wait: on the effect of what they did, never for a fixed time, so that a
// loaded machine (two suites at once on two cores, under the sanitizers) only makes them
// slower.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>

// The longest a test waits for an effect it caused: enough for a loaded machine under the
// sanitizers. It is never a pause: a wait ends as soon as its condition holds.
inline constexpr int EsperaLonga = 30000;

// No button shows itself pressed: an accelerator's click is done, had it been animated.
inline bool NenhumBotaoPressionado() {
    const QWidgetList widgets = QApplication::allWidgets();
    return std::none_of(widgets.begin(), widgets.end(), [](const QWidget* w) {
        const auto* botao = qobject_cast<const QAbstractButton*>(w);
        return botao != nullptr && botao->isDown();
    });
}

// An accelerator's click done, and what it left to the event loop delivered: the widgets it
// made shown, their layout set, the focus where the click put it, before the next key comes.
[[nodiscard]] inline bool CliqueAssentado() {
    if (!QTest::qWaitFor(NenhumBotaoPressionado, EsperaLonga))
        return false;
    QCoreApplication::sendPostedEvents();
    return true;
}
