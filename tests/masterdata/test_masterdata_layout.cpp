// Every master-data window in each language: the layout direction follows the language, every caption
// and label is translated (no English left in Hebrew/Arabic) and no label or button (with its key) is
// cut short.
// With BENDWRIGHT_GRAB_DIR set, each window is also saved as a PNG for a look.
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "db/AccountRepository.h"
#include "db/ItemRepository.h"
#include "db/SchemaSetup.h"
#include "masterdata/ItemsModel.h"
#include "masterdata/Site.h"
#include "masterdata/ui/AccountLookupDialog.h"
#include "masterdata/ui/CustomersWindow.h"
#include "masterdata/ui/ItemsWindow.h"
#include "masterdata/ui/ProcurementWindow.h"
#include "masterdata/ui/SiteDialog.h"
#include "masterdata/ui/SiteLookupDialog.h"
#include "masterdata/ui/SuppliersWindow.h"
#include "widgets/CommandKeys.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace masterdata;

// One database serves all the rows here, and the language is set for the whole program. A test
// that changes data must therefore put it back, as the item type test does for item 14, and each
// test applies its own language first.
class TestMasterDataLayout final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows_data();
    void windows();
    void itemTypesInTheWindowsLanguage_data();
    void itemTypesInTheWindowsLanguage();

private:
    // Must outlive m_db, which was opened from it; being declared first, it is destroyed last.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
};

void TestMasterDataLayout::initTestCase()
{
    // The program's style: buttons show their keys, which must fit as well.
    widgets::CommandKeys::install(qApp);
    m_scratch = std::make_unique<testing::ScratchDatabase>(db::Engine::SqlCipher);
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    db::Account a;
    // windows() looks up customer 1001 and uses the result without a check, so this key must stay
    // the same in both places.
    a.key = 1001;
    a.name = u"בניין ושות' בע\"מ"_s;
    a.phone = u"048123456"_s;
    a.siteListInfo =
        SiteLine::writeMemo({{u"מגדלי הים"_s, u"הרצל 12"_s, u"חיפה"_s, u"משה כהן"_s, u"04-8888888"_s},
                             {u"North Tower"_s, u"Hanamal 1"_s, u"Haifa"_s, u"Avi"_s, u"04-1111111"_s}});
    // The same account is stored as customer and as supplier, so both windows open with a record
    // to lay out.
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert(a);
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert(a);
    db::ItemRepository(*m_db).insert({12, u"ברזל 12 מ\"מ"_s, 0.888, 12, u"ע"_s});
    // Items 12 and 14 carry two different types, which the item type test expects at rows 0 and 1.
    db::ItemRepository(*m_db).insert({14, u"Bar 14"_s, 1.208, 14, u"מ"_s});
}

void TestMasterDataLayout::cleanupTestCase()
{
    app::LanguageManager::apply(app::Language::English);
    m_db.reset();
    m_scratch.reset();
}

void TestMasterDataLayout::windows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("window");
    // Eight names in three languages give 24 rows. The names are keys for the choice in windows():
    // frmItems and frmItemsStock both stand for ItemsWindow, the second switched to its stock
    // view.
    const QStringList names{u"frmAccounts"_s,   u"frmSpaks"_s, u"frmSiteAddEdit"_s, u"frmAccountSearch"_s,
                            u"frmSiteSearch"_s, u"frmItems"_s, u"frmItemsStock"_s,  u"frmProcurement"_s};
    for (auto [lang, tag] : {std::pair{app::Language::Hebrew, "he"}, std::pair{app::Language::Arabic, "ar"},
                             std::pair{app::Language::English, "en"}}) {
        for (const QString &n : names)
            QTest::addRow("%s %s", tag, qPrintable(n)) << int(lang) << n;
    }
}

void TestMasterDataLayout::windows()
{
    QFETCH(int, language);
    QFETCH(QString, window);
    const auto lang = app::Language(language);
    // Applied before the window is built, so captions set during construction are already in the
    // language under test.
    app::LanguageManager::apply(lang);
    auto source = [this]() -> db::Database & { return *m_db; };

    std::unique_ptr<QWidget> w;
    if (window == u"frmAccounts")
        w = std::make_unique<CustomersWindow>(source);
    else if (window == u"frmSpaks")
        w = std::make_unique<SuppliersWindow>(source);
    else if (window == u"frmSiteAddEdit")
        w = std::make_unique<SiteDialog>();
    else if (window == u"frmAccountSearch")
        w = std::make_unique<AccountLookupDialog>(source);
    else if (window == u"frmSiteSearch") {
        auto s = std::make_unique<SiteLookupDialog>();
        // Loads both sites of customer 1001, so the grid is laid out with rows in it.
        s->loadSites(db::AccountRepository(*m_db, db::AccountKind::Customer).find(1001)->siteListInfo);
        w = std::move(s);
    } else if (window.startsWith(u"frmItems"))
        w = std::make_unique<ItemsWindow>(source);
    else
        w = std::make_unique<ProcurementWindow>(source);
    // As a first showing does; the items window sets its own size.
    if (!window.startsWith(u"frmItems"))
        w->adjustSize();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    if (window == u"frmItemsStock")
        static_cast<ItemsWindow *>(w.get())->ShowItems(1);
    // Lets pending layout and paint events run, so that the widths measured below are the final
    // ones, also after the switch to the stock view.
    QCoreApplication::processEvents();

    const Qt::LayoutDirection expected = lang == app::Language::English ? Qt::LeftToRight : Qt::RightToLeft;
    QCOMPARE(w->layoutDirection(), expected);
    QVERIFY(!w->windowTitle().isEmpty());
    const bool english = lang == app::Language::English;
    // True for a text that has letters and whose letters are all Latin. "Save" gives true; "12"
    // gives false for want of a letter, and a Hebrew caption followed by "F10" gives false because
    // one other letter is enough.
    auto latinOnly = [](const QString &t) {
        for (QChar c : t) {
            if (c.isLetter() && c.script() != QChar::Script_Latin)
                return false;
        }
        return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); });
    };
    if (!english)
        QVERIFY2(!latinOnly(w->windowTitle()), qPrintable(w->windowTitle()));

    QList<QWidget *> texts;
    for (auto *l : w->findChildren<QLabel *>())
        texts << l;
    for (auto *b : w->findChildren<QAbstractButton *>())
        texts << b;
    for (QWidget *t : texts) {
        if (!t->isVisible())
            continue;
        // The list holds just labels and buttons, so whatever is not a QLabel can be cast to
        // QAbstractButton. The two classes have no common text() to call.
        const QString text = qobject_cast<QLabel *>(t) ? static_cast<QLabel *>(t)->text()
                                                       : static_cast<QAbstractButton *>(t)->text();
        if (text.isEmpty())
            continue;
        // Two labels are exempt from the language check, but their width is still checked below.
        if (!english && t->objectName() != u"CNM" && t->objectName() != u"PrcrmntDBText")
            QVERIFY2(!latinOnly(text), qPrintable(t->objectName() + u": "_s + text));
        // Nothing cut short: the widget is at least as wide as its text needs.
        QVERIFY2(t->width() >= t->minimumSizeHint().width(),
                 qPrintable(t->objectName() + u" \""_s + text + u"\" "_s + QString::number(t->width()) +
                            u" < "_s + QString::number(t->minimumSizeHint().width())));
    }

    // Misspellings once shown and since corrected stay corrected (grid titles included).
    QStringList shown{w->windowTitle()};
    // Hidden labels and buttons are included here, unlike in the width check, so captions that
    // appear in another state are searched too.
    for (auto *l : w->findChildren<QLabel *>())
        shown << l->text();
    for (auto *b : w->findChildren<QAbstractButton *>())
        shown << b->text();
    for (auto *grid : w->findChildren<QTableView *>()) {
        // A grid may have no model; testing it in the loop condition keeps columnCount() from
        // being called on null.
        for (int c = 0; grid->model() && c < grid->model()->columnCount(); ++c)
            shown << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    for (const QString &wrong : {u"מפתיח"_s, u"אישר קשר"_s, u"חשוב להכל"_s}) {
        for (const QString &text : shown)
            QVERIFY2(!text.contains(wrong), qPrintable(text));
    }
    // The loop above would also pass if a caption were missing. These checks require the corrected
    // text, and contains() on the list compares whole strings.
    if (lang == app::Language::Hebrew && window == u"frmSiteAddEdit")
        QVERIFY(shown.contains(u"איש קשר באתר"_s));
    if (lang == app::Language::Hebrew && window == u"frmItems") {
        QVERIFY(shown.contains(u"מפתח פריט"_s));
        QVERIFY(shown.contains(u"חשב לכל"_s));
    }

    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        // The language number is part of the file name, so the pictures of one window in three
        // languages do not overwrite each other.
        w->grab().save(dir + u'/' + window + u'_' + QString::number(language) + u".png"_s);
    }
}

void TestMasterDataLayout::itemTypesInTheWindowsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("shown"); // for the stored ע, מ, ר, ש
    QTest::newRow("he") << int(app::Language::Hebrew) << QStringList{u"ע"_s, u"מ"_s, u"ר"_s, u"ש"_s};
    QTest::newRow("ar") << int(app::Language::Arabic) << QStringList{u"P"_s, u"R"_s, u"M"_s, u"W"_s};
    QTest::newRow("en") << int(app::Language::English) << QStringList{u"P"_s, u"R"_s, u"M"_s, u"W"_s};
}

// The Items window shows the types in its language and takes them typed so; the stored codes stay
// the Hebrew ones.
void TestMasterDataLayout::itemTypesInTheWindowsLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, shown);
    app::LanguageManager::apply(app::Language(language));
    // The texts follow the applied language without a window being open.
    QCOMPARE(ItemsModel::itemTypeTexts(), shown);
    const QString refusal = ItemsModel::itemTypeRefusal();
    for (const QString &code : shown)
        QVERIFY2(refusal.contains(code), qPrintable(refusal));
    // In Hebrew the shown codes are the stored ones, so their absence can be required in the other
    // languages only.
    if (language != int(app::Language::Hebrew)) {
        for (const QString &hebrew : ItemsModel::itemTypes())
            QVERIFY2(!refusal.contains(hebrew), qPrintable(refusal));
    }

    ItemsWindow w([this]() -> db::Database & { return *m_db; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *grid = w.findChild<QTableView *>(u"ItemsListGrid"_s);
    auto *model = grid->model();
    // Rows are in item-code order, so item 12 is row 0 and item 14 is row 1.
    QCOMPARE(model->index(0, ItemsModel::ItemType).data().toString(), shown.at(0)); // item 12, stored ע
    QCOMPARE(model->index(1, ItemsModel::ItemType).data().toString(), shown.at(1)); // item 14, stored מ
    // Typed as the window shows it (any case), stored as the Hebrew code.
    QVERIFY(model->setData(model->index(1, ItemsModel::ItemType), shown.at(2).toLower()));
    // The typed code comes back in its shown form: "m" reads "M". Hebrew letters have no case, so
    // lowering them changes nothing.
    QCOMPARE(model->index(1, ItemsModel::ItemType).data().toString(), shown.at(2));
    // Drops the first edit, so the next one starts from the stored row. The cast holds because the
    // grid uses ItemsModel directly, with no proxy between.
    static_cast<ItemsModel *>(model)->cancelPending();
    QVERIFY(model->setData(model->index(1, ItemsModel::ItemType), shown.at(3)));
    QCOMPARE(static_cast<ItemsModel *>(model)->post(), QString());
    QCOMPARE(db::ItemRepository(*m_db).find(14)->itemType, u"ש"_s);
    // Gives item 14 its first type back; the next language row reads the same database and expects
    // it at row 1.
    db::ItemRepository(*m_db).update(14, {14, u"Bar 14"_s, 1.208, 14, u"מ"_s});
    w.close();
    app::LanguageManager::apply(app::Language::English);
}

QTEST_MAIN(TestMasterDataLayout)
#include "test_masterdata_layout.moc"
