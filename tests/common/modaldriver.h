#ifndef NORVANE_TESTS_MODALDRIVER_H
#define NORVANE_TESTS_MODALDRIVER_H

// Answers modal dialogs as they open, one queued step per dialog, in order:
// a test queues what the user would do, then runs the code that opens the
// dialogs. Header-only so that only tests with widgets use it.

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <deque>
#include <functional>

class ModalDriver
{
public:
    using Handler = std::function<void(QWidget*)>;

    // What the user does with the next modal widget of class `type` (any
    // class when null).
    struct Step {
        const QMetaObject* type = nullptr;
        Handler handler;
    };

    ModalDriver()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ~ModalDriver()
    {
        m_timer.stop();
        // A dialog nobody answered would block the next test for ever.
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    void then(Step step) { m_steps.push_back(std::move(step)); }
    void then(Handler handler) { then(Step{nullptr, std::move(handler)}); }
    template <typename T>
    void then(std::function<void(T*)> handler)
    {
        then(Step{&T::staticMetaObject, [handler](QWidget* w) { handler(static_cast<T*>(w)); }});
    }
    template <typename T>
    static Step step(std::function<void(T*)> handler)
    {
        return Step{&T::staticMetaObject, [handler](QWidget* w) { handler(static_cast<T*>(w)); }};
    }

    int pending() const { return int(m_steps.size()); }
    int handled() const { return m_handled; }
    // Modal widgets that came without a step for them.
    QStringList unexpected() const { return m_unexpected; }

private:
    // Class and title, and a message box's text, for the failure report.
    static QString describe(QWidget* w)
    {
        QString text = QString::fromLatin1(w->metaObject()->className()) + QLatin1String(": ")
                       + w->windowTitle();
        const QVariant message = w->property("text");
        if (message.isValid())
            text += QLatin1String(": ") + message.toString();
        return text;
    }

    bool matches(const Step& step, QWidget* w) const
    {
        return !step.type || w->metaObject()->inherits(step.type);
    }

    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (m_last && w != m_last)
            m_last = nullptr;
        if (!w || w == m_last || !w->isVisible())
            return;
        // A dialog handled before comes to the front again while the one
        // it opened closes: it waits until a step asks for it.
        bool seen = false;
        for (const QPointer<QWidget>& p : qAsConst(m_seen))
            seen = seen || p == w;
        const bool fits = !m_steps.empty() && matches(m_steps.front(), w);
        if (seen && !fits)
            return;
        m_last = w;
        if (!fits) {
            m_unexpected << describe(w);
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            return;
        }
        m_seen.append(w);
        Handler h = std::move(m_steps.front().handler);
        m_steps.pop_front();
        ++m_handled;
        // Not from inside this timer's slot: a handler that opens the next
        // dialog runs a nested loop, and Qt does not fire a timer again
        // while its own slot is running.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, [h, target] {
            if (target)
                h(target);
        });
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_last;
    QList<QPointer<QWidget>> m_seen;
    int m_handled = 0;
    QStringList m_unexpected;
};

// Fails the test when a modal widget came that nothing was queued for.
#define NORVANE_VERIFY_ANSWERED(driver)                                                            \
    QVERIFY2((driver).unexpected().isEmpty(),                                                      \
             qPrintable((driver).unexpected().join(QLatin1String("; "))))

#endif
