#pragma once

// Which buttons a key pressed: counts the clicks of a window's push buttons with their own work
// disconnected, so a test can check that a key pressed its button and no other.
//   testing::ButtonClicks clicks(w.get(), w.get());  ...keys...  QCOMPARE(clicks.counts(), clicks.only(btn));
#include <QList>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <memory>
#include <vector>

namespace testing {

class ButtonClicks
{
public:
    // All push buttons of `window`, or only those named; the clicked() connections to `receiver` are
    // cut (to every receiver when it is null).
    explicit ButtonClicks(QWidget *window, const QObject *receiver, const QStringList &names = {})
    {
        if (names.isEmpty()) {
            m_buttons = window->findChildren<QPushButton *>();
        } else {
            for (const QString &name : names)
                m_buttons << window->findChild<QPushButton *>(name);
        }
        for (QPushButton *b : std::as_const(m_buttons)) {
            if (!b)
                continue;
            QObject::disconnect(b, &QPushButton::clicked, receiver, nullptr);
            m_spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
        }
    }

    const QList<QPushButton *> &buttons() const { return m_buttons; }

    QList<int> counts() const
    {
        QList<int> n;
        for (const auto &spy : m_spies)
            n << int(spy->count());
        return n;
    }

    // The counts after `button` was pressed once and no other.
    QList<int> only(const QPushButton *button) const
    {
        QList<int> expected(m_buttons.size(), 0);
        if (const qsizetype i = m_buttons.indexOf(button); i >= 0)
            expected[i] = 1;
        return expected;
    }

private:
    QList<QPushButton *> m_buttons;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace testing
