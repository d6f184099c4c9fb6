#ifndef NORVANE_TESTS_MODALDRIVER_H
#define NORVANE_TESTS_MODALDRIVER_H

// Answers modal dialogs as they open, one queued step per dialog, in order:
// a test queues what the user would do, then runs the code that opens the
// dialogs. A step for a QMenu answers the next popup menu instead (a menu
// run with exec()). Header-only so that only tests with widgets use it.
//
// Driven by the windows' own show and hide events, never by a clock: what
// comes up is answered in the event loop that shows it.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <deque>
#include <functional>

class ModalDriver
{
public:
    using Handler = std::function<void(QWidget*)>;

    // What the user does with the next modal widget of class `type` (any
    // class when null); a QMenu type takes the next popup menu.
    struct Step {
        const QMetaObject* type = nullptr;
        Handler handler;
    };

    ModalDriver()
        : m_watcher(*this)
    {
        QCoreApplication::instance()->installEventFilter(&m_watcher);
        // A dialog may already be up.
        checkSoon();
    }
    ~ModalDriver()
    {
        QCoreApplication::instance()->removeEventFilter(&m_watcher);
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

    void then(Step step)
    {
        m_steps.push_back(std::move(step));
        // A dialog shown before may be waiting for this step.
        checkSoon();
    }
    void then(Handler handler) { then(Step{nullptr, std::move(handler)}); }
    template <typename T>
    void then(std::function<void(T*)> handler)
    {
        then(step<T>(std::move(handler)));
    }
    template <typename T>
    static Step step(std::function<void(T*)> handler)
    {
        return Step{&T::staticMetaObject, [handler](QWidget* w) { handler(static_cast<T*>(w)); }};
    }

    // A file dialog answered with `path` typed into its name field, as a
    // user would (selectFile() waits for the folder to be read on another
    // thread), or cancelled when `path` is empty; `proposed` gets the file
    // name the dialog offered.
    static Step chooseFile(const QString& path, QString* proposed = nullptr)
    {
        return step<QFileDialog>([path, proposed](QFileDialog* dialog) {
            if (proposed)
                *proposed = dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (path.isEmpty() || !name) {
                dialog->reject();
                return;
            }
            name->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    static Step cancelFile(QString* proposed = nullptr) { return chooseFile(QString(), proposed); }

    int pending() const { return int(m_steps.size()); }
    int handled() const { return m_handled; }
    // Modal widgets that came without a step for them.
    QStringList unexpected() const { return m_unexpected; }

private:
    // Sees every window that is shown or hidden, the dialogs a test waits
    // for among them.
    class Watcher : public QObject
    {
    public:
        explicit Watcher(ModalDriver& driver)
            : m_driver(driver)
        {
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            const QEvent::Type type = event->type();
            if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
                && static_cast<QWidget*>(watched)->isWindow()) {
                // A dialog hidden and shown again within one call is a new
                // showing; the check that the hide queued would come too late
                // to tell.
                if (type == QEvent::Hide && watched == m_driver.m_last.data())
                    m_driver.m_last = nullptr;
                m_driver.checkSoon();
            }
            return false;
        }

    private:
        ModalDriver& m_driver;
    };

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

    static bool forMenu(const Step& step)
    {
        return step.type && step.type->inherits(&QMenu::staticMetaObject);
    }

    // After the event that showed or hid a window has been handled in full,
    // when the modal widget it made (or left) is the active one.
    void checkSoon()
    {
        QMetaObject::invokeMethod(
            &m_watcher, [this] { check(); }, Qt::QueuedConnection);
    }

    void check()
    {
        // A popup menu is answered only when a step asks for one; others are
        // the test's own business.
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && !m_steps.empty() && forMenu(m_steps.front()) && matches(m_steps.front(), popup)
            && popup != m_last) {
            handle(popup);
            return;
        }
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
        const bool fits =
            !m_steps.empty() && !forMenu(m_steps.front()) && matches(m_steps.front(), w);
        if (seen && !fits)
            return;
        if (!fits) {
            m_last = w;
            m_unexpected << describe(w);
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            return;
        }
        handle(w);
    }

    void handle(QWidget* w)
    {
        m_last = w;
        m_seen.append(w);
        Handler h = std::move(m_steps.front().handler);
        m_steps.pop_front();
        ++m_handled;
        // Not from inside this check: a handler that opens the next dialog
        // runs a nested loop, and the check would not return until it ends.
        QPointer<QWidget> target(w);
        QMetaObject::invokeMethod(
            &m_watcher,
            [h, target] {
                if (target)
                    h(target);
            },
            Qt::QueuedConnection);
    }

    Watcher m_watcher;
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
