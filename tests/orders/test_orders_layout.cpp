// Every order window in each language, on the demo data and with the keys drawn on the buttons: the
// layout direction follows the language, captions and labels are translated (no English left in
// Hebrew/Arabic) and nothing is cut short, the keys included.
// With BENDWRIGHT_GRAB_DIR set, each window is also saved as a PNG for a look.
#include "TestDatabases.h"

#include "app/SampleData.h"
#include "app/ui/LanguageManager.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "base/UserRights.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "orders/ui/ChangeWeightDialog.h"
#include "orders/ui/CopyLinesDialog.h"
#include "orders/ui/ItemEntryWindow.h"
#include "orders/ui/LoadingDocumentsWindow.h"
#include "orders/ui/OrderSearchDialog.h"
#include "orders/ui/OrderWindow.h"
#include "orders/ui/ScaleWeightDialog.h"
#include "shapes/MandrelDiameters.h"
#include "widgets/CommandKeys.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// Builds seven order windows in three languages, one data row per combination, and measures each
// on screen. initTestCase makes one demo database that all rows share, and picks an order for the
// windows that need one. windows_data lists the rows, and windows applies the language, builds and
// shows the window, then checks its direction, caption, labels, buttons and table headers. The
// language must be set before the window is built and the window must be shown before widths are
// read. cleanupTestCase puts the language back to English and releases the database.
class TestOrdersLayout final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test finds the rows for windows through the _data suffix, so the two names must change
    // together.
    void windows_data();
    void windows();

private:
    // Declared before m_db so that, if cleanup is not reached, the connection is still destroyed
    // before the database it uses.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    shapes::MandrelDiameters m_mandrels;
    qint64 m_order = 0; // an order of the demo data with lines
};

void TestOrdersLayout::initTestCase()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(db::Engine::SqlCipher);
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    app::SampleData::fill(*m_db, app::SampleData::demoSize(), 7);
    base::CurrentUser::set(1, u"admin"_s, base::UserRights::fullRights());
    // A negative WKey marks a line that is in no loading document, so the weighing window gets an
    // order that has at least one line left to weigh.
    m_order = db::Query::scalar(*m_db, u"SELECT MIN(OrderNum) FROM OrderItems WHERE WKey < 0"_s).toLongLong();
    // A failure here ends the run: Qt Test does not execute the data rows after a failed
    // initTestCase.
    QVERIFY(m_order > 0);
    // The keys on the buttons make them wider: measured as the program shows them.
    widgets::CommandKeys::install(qApp);
}

void TestOrdersLayout::cleanupTestCase()
{
    app::LanguageManager::apply(app::Language::English);
    // The connection goes first, then the scratch database under it.
    m_db.reset();
    m_scratch.reset();
}

void TestOrdersLayout::windows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("window");
    const QStringList names{u"frmOrders"_s,       u"frmOrderSearch"_s, u"frmOrderItemsAdd"_s,
                            u"frmChngAddItems"_s, u"frmWeightDoc"_s,   u"frmRealWDoc"_s,
                            u"frmCopyItems"_s};
    // Three languages by seven names give 21 rows, tagged for example "he frmOrders". The language
    // travels as an int, matching the column type, and windows casts it back.
    for (auto [lang, tag] : {std::pair{app::Language::Hebrew, "he"}, std::pair{app::Language::Arabic, "ar"},
                             std::pair{app::Language::English, "en"}}) {
        for (const QString &n : names)
            QTest::addRow("%s %s", tag, qPrintable(n)) << int(lang) << n;
    }
}

void TestOrdersLayout::windows()
{
    QFETCH(int, language);
    QFETCH(QString, window);
    const auto lang = app::Language(language);
    app::LanguageManager::apply(lang);
    auto source = [this]() -> db::Database & { return *m_db; };

    // Each branch keeps the concrete type until its setup calls are done, because QWidget has none
    // of them. A name that matches no branch leaves this null and fails the check after the chain.
    std::unique_ptr<QWidget> w;
    if (window == u"frmOrders") {
        auto form = std::make_unique<orders::OrderWindow>(source);
        form->resize(1250, 800);
        w = std::move(form);
    } else if (window == u"frmOrderSearch") {
        w = std::make_unique<orders::OrderSearchDialog>(source);
    } else if (window == u"frmOrderItemsAdd") {
        auto form = std::make_unique<orders::ItemEntryWindow>(source, m_mandrels, base::Settings());
        form->setOrder(m_order);
        w = std::move(form);
    } else if (window == u"frmChngAddItems") {
        auto dialog = std::make_unique<orders::ChangeWeightDialog>();
        dialog->prepare(u"120"_s, true, true);
        w = std::move(dialog);
    } else if (window == u"frmWeightDoc") {
        auto weighing = std::make_unique<orders::LoadingDocumentsWindow>(source);
        weighing->setOrder({QString::number(m_order), 0});
        w = std::move(weighing);
    } else if (window == u"frmRealWDoc") {
        auto dialog = std::make_unique<orders::ScaleWeightDialog>();
        dialog->prepare(u"Doc"_s, 3, u"1,250"_s, 1250, true);
        w = std::move(dialog);
    } else if (window == u"frmCopyItems") {
        auto copy = std::make_unique<orders::CopyLinesDialog>(source);
        copy->setSourceOrder(QString::number(m_order));
        w = std::move(copy);
    }
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Handles events still queued after the window appears, so pending layout work is done before
    // sizes are read.
    QCoreApplication::processEvents();

    const bool english = lang == app::Language::English;
    QCOMPARE(w->layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);
    // The real-weight dialog takes its caption from the caller.
    if (window != u"frmRealWDoc")
        QVERIFY(!w->windowTitle().isEmpty());
    // True only if the text has at least one letter and all its letters are Latin. "120" has no
    // letter and gives false, "Weight" gives true, and a Hebrew word followed by "kg" gives false,
    // so mixed text counts as translated.
    auto latinOnly = [](const QString &t) {
        for (QChar c : t) {
            if (c.isLetter() && c.script() != QChar::Script_Latin)
                return false;
        }
        return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); });
    };
    if (!english && window != u"frmRealWDoc")
        QVERIFY2(!latinOnly(w->windowTitle()), qPrintable(w->windowTitle()));

    QList<QWidget *> texts;
    for (auto *l : w->findChildren<QLabel *>())
        texts << l;
    for (auto *b : w->findChildren<QAbstractButton *>())
        texts << b;
    // Texts that are the same in every language.
    const QStringList international{u"R"_s, u"+1"_s, u"F9"_s, u"+"_s, u"*"_s, u"%"_s};
    for (QWidget *t : texts) {
        // Dialogs of the window (the real-weight dialog of the weighing window) have their own row.
        if (!t->isVisible() || t->window() != w.get())
            continue;
        // The list holds only labels and buttons, so whatever is not a label can be cast to a
        // button.
        const QString text = qobject_cast<QLabel *>(t) ? static_cast<QLabel *>(t)->text()
                                                       : static_cast<QAbstractButton *>(t)->text();
        // These texts skip both checks below, the width one included. The match is on the whole
        // text: "R" is skipped, but a longer text containing it is not.
        if (text.isEmpty() || international.contains(text))
            continue;
        // The labels over the shape picture show the line's data.
        const bool data = t->objectName() == u"CNM" || t->objectName() == u"OrederNumDBText" ||
                          t->parentWidget()->objectName() == u"PicPaintBox";
        // Data labels are excused from translation only; their width is still checked.
        if (!english && !data)
            QVERIFY2(!latinOnly(text), qPrintable(t->objectName() + u": "_s + text));
        // Applies in English too. With a hint of 80 and a width of 75 the row fails, and the
        // message gives the object name, the text and "75 < 80".
        QVERIFY2(t->width() >= t->minimumSizeHint().width(),
                 qPrintable(t->objectName() + u" \""_s + text + u"\" "_s + QString::number(t->width()) +
                            u" < "_s + QString::number(t->minimumSizeHint().width())));
    }
    // Headers are checked for language, not for width, and hidden tables are included. A table
    // without a model ends the inner loop at once.
    for (auto *grid : w->findChildren<QTableView *>()) {
        for (int c = 0; grid->model() && c < grid->model()->columnCount(); ++c) {
            const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
            if (!english && title != u"Code#"_s && !title.isEmpty())
                QVERIFY2(!latinOnly(title), qPrintable(title));
        }
    }

    // An unset variable reads as empty and nothing is saved. A failed check above returns early,
    // so only windows that passed reach this point.
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        w->grab().save(dir + u'/' + window + u'_' + QString::number(language) + u".png"_s);
    }
}

// Widgets need a full QApplication, which this main creates before initTestCase uses qApp.
QTEST_MAIN(TestOrdersLayout)
#include "test_orders_layout.moc"
