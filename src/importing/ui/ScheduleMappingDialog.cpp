/*
 * Edits two things that reading a bar schedule depends on: a named mapping from fields to column
 * headers, and the table of shape codes. setHeader offers the file's headers in each field's box
 * and guesses the usual ones; showing the dialog loads the kept mappings and codes. Until save,
 * edits live in the widgets, and mapping() and codes() collect them from there. save checks the
 * codes and the mapping before it writes either. Field boxes and labels are indexed by the value
 * of db::ScheduleColumn, and m_filling tells the grid's change handler that code, not the user, is
 * writing.
 */
#include "importing/ui/ScheduleMappingDialog.h"

#include "base/BidiText.h"
#include "importing/ScheduleCodes.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace importing::ui {

namespace {

using Col = db::ScheduleColumn;

// Fields in the order the page shows them: the bar's own on the first side, the dimensions on the other.
constexpr Col BarFields[] = {Col::BarMark,    Col::Diameter, Col::ShapeCode, Col::Members,
                             Col::EachMember, Col::Total,    Col::Length};
// The two lists together must name every field: setHeader, fillMapping, mapping and retranslate go
// through all of them and use each one's box or label, and those are made from these lists.
constexpr Col DimensionFields[] = {Col::A, Col::B, Col::C, Col::D, Col::E, Col::R};

// Header names schedules commonly give each field, folded; the dimensions go by their letter.
QStringList usualHeaders(Col c)
{
    // setHeader compares whole texts, simplified and case-folded, so a name added here must be in
    // folded form with single spaces, or it will not match.
    switch (c) {
    case Col::BarMark:
        return {u"bar mark"_s, u"mark"_s, u"bar"_s, u"סימון"_s, u"סימן"_s, u"علامة"_s};
    case Col::Diameter:
        return {u"dia"_s, u"diameter"_s, u"size"_s, u"type and size"_s, u"ø"_s, u"קוטר"_s, u"القطر"_s};
    case Col::ShapeCode:
        return {u"shape code"_s, u"shape"_s, u"code"_s, u"קוד צורה"_s, u"צורה"_s, u"الشكل"_s};
    case Col::Members:
        return {u"no. of mbrs"_s, u"no. mbrs"_s, u"members"_s, u"number of members"_s};
    case Col::EachMember:
        return {u"no. in each"_s, u"no. each"_s, u"each"_s, u"bars in each"_s};
    case Col::Total:
        return {u"total no."_s, u"total"_s, u"total number"_s, u"quantity"_s, u"כמות"_s, u"العدد"_s};
    case Col::Length:
        return {u"length"_s, u"length of each bar"_s, u"אורך"_s, u"الطول"_s};
    case Col::A:
    case Col::B:
    case Col::C:
    case Col::D:
    case Col::E:
    case Col::R:
        return {scheduleFieldName(c).toCaseFolded()};
    case Col::Count:
        break;
    }
    return {};
}

// The rib count is the column made read-only, because it is looked up from the shape and not
// typed.
QTableWidgetItem *codeCell(const QString &text, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

} // namespace

// The source is called again at each access and no database reference is kept, so it must stay
// callable for as long as the dialog lives.
ScheduleMappingDialog::ScheduleMappingDialog(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmScheduleMapping"_s);
    tabPages = new QTabWidget(this);
    tabPages->setObjectName(u"tabPages"_s);

    // The columns page.
    auto *columns = new QWidget(tabPages);
    columns->setObjectName(u"pgColumns"_s);
    lblMapping = new QLabel(columns);
    MappingBox = new QComboBox(columns);
    MappingBox->setObjectName(u"MappingBox"_s);
    MappingBox->setEditable(true);
    // The name can be typed freely, and NoInsert keeps Enter from adding the typed text to the
    // list of kept mappings.
    MappingBox->setInsertPolicy(QComboBox::NoInsert);
    MappingBox->lineEdit()->setMaxLength(40);
    lblMapping->setBuddy(MappingBox);
    // textActivated answers to the user's pick alone. Setting the text from code, as loadMappings
    // and fillMapping do, therefore does not load a mapping over the fields.
    connect(MappingBox, &QComboBox::textActivated, this, &ScheduleMappingDialog::mappingChosen);
    lblCustomer = new QLabel(columns);
    CstmrKeyEdit = new QLineEdit(columns);
    CstmrKeyEdit->setObjectName(u"CstmrKeyEdit"_s);
    // The upper bound fits an int, which QIntValidator works with. An empty box is read as 0,
    // meaning no customer.
    CstmrKeyEdit->setValidator(new QIntValidator(0, 999'999'999, CstmrKeyEdit));
    lblCustomer->setBuddy(CstmrKeyEdit);
    lblUnit = new QLabel(columns);
    UnitBox = new QComboBox(columns);
    UnitBox->setObjectName(u"UnitBox"_s);
    lblUnit->setBuddy(UnitBox);

    auto *top = new QGridLayout;
    top->addWidget(lblMapping, 0, 0);
    top->addWidget(MappingBox, 0, 1);
    top->addWidget(lblCustomer, 0, 2);
    top->addWidget(CstmrKeyEdit, 0, 3);
    top->addWidget(lblUnit, 0, 4);
    top->addWidget(UnitBox, 0, 5);
    top->setColumnStretch(1, 2);
    top->setColumnStretch(3, 1);
    top->setColumnStretch(5, 1);

    auto *fields = new QGridLayout;
    // Makes one field's label and box and files them under the field's enum value, not its place
    // on the page. Each side takes two grid columns: side 0 uses 0 and 1, side 1 uses 2 and 3.
    const auto addField = [&](Col c, int row, int side) {
        auto *label = new QLabel(columns);
        auto *box = new QComboBox(columns);
        box->setObjectName(u"ColBox%1"_s.arg(int(c)));
        // Editable, so that a mapping can name a header the present file does not have.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(60);
        label->setBuddy(box);
        m_fieldLabels[size_t(c)] = label;
        m_fieldBoxes[size_t(c)] = box;
        fields->addWidget(label, row, side * 2);
        fields->addWidget(box, row, side * 2 + 1);
    };
    int row = 0;
    for (Col c : BarFields)
        addField(c, row++, 0);
    row = 0;
    for (Col c : DimensionFields)
        addField(c, row++, 1);
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 1);
    auto *columnsLayout = new QVBoxLayout(columns);
    columnsLayout->addLayout(top);
    columnsLayout->addLayout(fields);
    columnsLayout->addStretch();

    // The shape-code page.
    auto *codes = new QWidget(tabPages);
    codes->setObjectName(u"pgCodes"_s);
    grdCodes = new QTableWidget(0, CodesColumnCount, codes);
    grdCodes->setObjectName(u"grdCodes"_s);
    grdCodes->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdCodes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCodes->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    grdCodes->verticalHeader()->hide();
    grdCodes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise set this one back to its
    // contents' width.
    grdCodes->horizontalHeader()->setSectionResizeMode(DimsColumn, QHeaderView::Stretch);
    // cellChanged also fires when code sets an item, which is why the methods that fill rows raise
    // m_filling first.
    connect(grdCodes, &QTableWidget::cellChanged, this, &ScheduleMappingDialog::codeEdited);
    btnAddCode = new QPushButton(codes);
    btnAddCode->setObjectName(u"btnAddCode"_s);
    // Keeps Enter in an edit box from pressing the button, as QDialog would make it auto-default.
    btnAddCode->setAutoDefault(false);
    widgets::CommandKeys::bind(btnAddCode, Qt::Key_F1);
    connect(btnAddCode, &QPushButton::clicked, this, &ScheduleMappingDialog::addCode);
    btnRemoveCode = new QPushButton(codes);
    btnRemoveCode->setObjectName(u"btnRemoveCode"_s);
    btnRemoveCode->setAutoDefault(false);
    widgets::CommandKeys::bind(btnRemoveCode, Qt::Key_F8);
    connect(btnRemoveCode, &QPushButton::clicked, this, &ScheduleMappingDialog::removeCode);
    auto *codeButtons = new QHBoxLayout;
    codeButtons->addWidget(btnAddCode);
    codeButtons->addWidget(btnRemoveCode);
    codeButtons->addStretch();
    auto *codesLayout = new QVBoxLayout(codes);
    codesLayout->addWidget(grdCodes, 1);
    codesLayout->addLayout(codeButtons);

    // The order of the two tabs must match ColumnsPage and CodesPage, which serve as tab indexes
    // elsewhere. The titles come from retranslate.
    tabPages->addTab(columns, QString());
    tabPages->addTab(codes, QString());

    btnSave = new QPushButton(this);
    btnSave->setObjectName(u"btnSave"_s);
    btnSave->setAutoDefault(false);
    widgets::CommandKeys::bind(btnSave, Qt::Key_F10);
    connect(btnSave, &QPushButton::clicked, this, &ScheduleMappingDialog::save);
    btnClose = new QPushButton(this);
    btnClose->setObjectName(u"btnClose"_s);
    btnClose->setAutoDefault(false);
    widgets::CommandKeys::showKey(btnClose, Qt::Key_Escape);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *main = new QVBoxLayout(this);
    main->addWidget(tabPages, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSave);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    main->addLayout(buttons);

    // Tab goes down the bar's fields, then down the dimensions.
    QWidget *previous = UnitBox;
    setTabOrder(MappingBox, CstmrKeyEdit);
    setTabOrder(CstmrKeyEdit, UnitBox);
    // The chain starts at UnitBox and carries `previous` from the first list into the second, so
    // Tab passes from the length to the first dimension.
    for (Col c : BarFields) {
        setTabOrder(previous, m_fieldBoxes[size_t(c)]);
        previous = m_fieldBoxes[size_t(c)];
    }
    for (Col c : DimensionFields) {
        setTabOrder(previous, m_fieldBoxes[size_t(c)]);
        previous = m_fieldBoxes[size_t(c)];
    }
    setTabOrder(grdCodes, btnAddCode);
    setTabOrder(btnAddCode, btnRemoveCode);
    resize(820, 460);
    // Besides the texts, this fills UnitBox, which has no entries until then.
    retranslate();
}

// Replaces the lists in the field boxes and whatever was chosen in them, so it belongs before a
// kept mapping is filled in.
void ScheduleMappingDialog::setHeader(const QStringList &header)
{
    m_header.clear();
    // Blank header cells are dropped, so a place in m_header is not a column number in the file.
    // Fields refer to a header by its text.
    for (const auto &h : header) {
        if (!h.trimmed().isEmpty())
            m_header << h.trimmed();
    }
    for (int i = 0; i < db::ScheduleColumnCount; ++i) {
        QComboBox *box = m_fieldBoxes[size_t(i)];
        box->clear();
        // The blank first entry lets the user leave a field without a column.
        box->addItem(QString());
        box->addItems(m_header);
        const QStringList usual = usualHeaders(Col(i));
        QString found;
        for (const auto &h : m_header) {
            // "Type  and SIZE" becomes "type and size" and is found for the diameter, while the
            // box gets the header in the file's own spelling. The first header that fits wins.
            if (usual.contains(h.simplified().toCaseFolded())) {
                found = h;
                break;
            }
        }
        // With nothing found this empties the edit text, which would otherwise not say that the
        // field is unmapped.
        box->setCurrentText(found);
    }
}

void ScheduleMappingDialog::setCustomer(qint64 customerKey)
{
    // 0 is shown as an empty box, and mapping() reads an empty box back as 0.
    CstmrKeyEdit->setText(customerKey ? QString::number(customerKey) : QString());
}

void ScheduleMappingDialog::showPage(Page page)
{
    tabPages->setCurrentIndex(page);
}

void ScheduleMappingDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Loading again then would throw away unsaved edits in the code table.
    if (event->spontaneous())
        return;
    loadMappings();
    loadCodes();
    if (tabPages->currentIndex() == CodesPage)
        grdCodes->setFocus();
    else
        MappingBox->setFocus();
}

void ScheduleMappingDialog::loadMappings()
{
    QList<db::ScheduleMapping> kept;
    if (!widgets::Messages::guard(this, [&] { kept = db::ScheduleRepository(m_database()).mappings(); }))
        return;
    // clear() wipes the typed name too, and the first item added to an empty box becomes current.
    // Putting the old text back keeps a name the user typed, or the blank, instead of the first
    // mapping's name.
    const QString current = MappingBox->currentText();
    MappingBox->clear();
    for (const auto &m : kept)
        MappingBox->addItem(m.name);
    MappingBox->setCurrentText(current);
}

// Everything is read from the database before the grid is touched, so a failure leaves the table
// as it was.
void ScheduleMappingDialog::loadCodes()
{
    QList<db::ScheduleCode> codes;
    QHash<int, int> ribs;
    if (!widgets::Messages::guard(this, [&] {
            codes = resolvedScheduleCodes(m_database());
            for (const auto &c : codes) {
                // Several codes may share a shape, and its ribs are looked up once. A shape
                // without a rib count is kept as -1 and shown as a blank cell.
                if (!ribs.contains(c.shapeNum))
                    ribs.insert(c.shapeNum, catalogueRibCount(m_database(), c.shapeNum).value_or(-1));
            }
        }))
        return;
    // Setting a shape cell would otherwise run codeEdited, which queries the database and reaches
    // for the rib cell of the same row, and a new row does not have that cell yet.
    m_filling = true;
    grdCodes->setRowCount(int(codes.size()));
    for (int r = 0; r < codes.size(); ++r) {
        const auto &c = codes.at(r);
        const int n = ribs.value(c.shapeNum, -1);
        grdCodes->setItem(r, CodeColumn, codeCell(c.code, true));
        grdCodes->setItem(r, ShapeColumn,
                          codeCell(c.shapeNum >= 0 ? QString::number(c.shapeNum) : QString(), true));
        grdCodes->setItem(r, RibsColumn, codeCell(n >= 0 ? QString::number(n) : QString(), false));
        grdCodes->setItem(r, DimsColumn, codeCell(c.ribDims, true));
    }
    m_filling = false;
    if (!codes.isEmpty())
        grdCodes->setCurrentCell(0, CodeColumn);
    btnRemoveCode->setEnabled(!codes.isEmpty());
}

void ScheduleMappingDialog::mappingChosen(const QString &name)
{
    std::optional<db::ScheduleMapping> m;
    // A name that is not found, or a failed lookup, leaves the fields as they are.
    if (widgets::Messages::guard(this, [&] { m = db::ScheduleRepository(m_database()).findMapping(name); }) &&
        m)
        fillMapping(*m);
}

// Overwrites the guesses made by setHeader, also with blanks where the mapping has no column for a
// field.
void ScheduleMappingDialog::fillMapping(const db::ScheduleMapping &m)
{
    MappingBox->setCurrentText(m.name);
    setCustomer(m.customerKey);
    // findData gives -1 for a unit that is not in the list; the maximum turns that into 0, the
    // millimetres.
    UnitBox->setCurrentIndex(std::max(0, UnitBox->findData(m.unitMm)));
    for (int i = 0; i < db::ScheduleColumnCount; ++i)
        m_fieldBoxes[size_t(i)]->setCurrentText(m.columns[size_t(i)]);
}

// Names and headers are trimmed, so a name made of spaces counts as empty when save checks it.
db::ScheduleMapping ScheduleMappingDialog::mapping() const
{
    db::ScheduleMapping m;
    m.name = MappingBox->currentText().trimmed();
    m.customerKey = CstmrKeyEdit->text().toLongLong();
    m.unitMm = UnitBox->currentData().toInt();
    for (int i = 0; i < db::ScheduleColumnCount; ++i)
        m.columns[size_t(i)] = m_fieldBoxes[size_t(i)]->currentText().trimmed();
    return m;
}

QList<db::ScheduleCode> ScheduleMappingDialog::codes() const
{
    QList<db::ScheduleCode> out;
    // A cell without an item reads as empty text.
    const auto text = [&](int r, int c) {
        const QTableWidgetItem *item = grdCodes->item(r, c);
        return item ? item->text().trimmed() : QString();
    };
    for (int r = 0; r < grdCodes->rowCount(); ++r) {
        const QString code = text(r, CodeColumn);
        const QString shape = text(r, ShapeColumn);
        // Letters typed in lower case are accepted and handed on as capitals.
        const QString dims = text(r, DimsColumn).toUpper();
        if (code.isEmpty() && shape.isEmpty() && dims.isEmpty())
            continue; // a row added and left empty
        bool ok = false;
        // Both "12x" and a blank shape beside a filled code fail here and get the lowest int, so
        // neither can pass for shape 0.
        const int number = shape.toInt(&ok);
        // A shape that is not a number is refused as a shape the catalogue lacks.
        out << db::ScheduleCode{code, ok ? number : std::numeric_limits<int>::min(), dims};
    }
    return out;
}

void ScheduleMappingDialog::addCode()
{
    const int r = grdCodes->rowCount();
    // The row's cells are made one after another, and codeEdited must not run before they are all
    // there.
    m_filling = true;
    grdCodes->insertRow(r);
    grdCodes->setItem(r, CodeColumn, codeCell(QString(), true));
    grdCodes->setItem(r, ShapeColumn, codeCell(QString(), true));
    grdCodes->setItem(r, RibsColumn, codeCell(QString(), false));
    grdCodes->setItem(r, DimsColumn, codeCell(QString(), true));
    m_filling = false;
    btnRemoveCode->setEnabled(true);
    // The page has to be in front before its grid can take the focus and show the new row's first
    // cell.
    tabPages->setCurrentIndex(CodesPage);
    grdCodes->setFocus();
    grdCodes->setCurrentCell(r, CodeColumn);
}

// Takes the row out of the grid alone; the database is untouched until save.
void ScheduleMappingDialog::removeCode()
{
    const int r = grdCodes->currentRow();
    if (r < 0)
        return;
    grdCodes->removeRow(r);
    // Removing the last row turns the button off, and addCode turns it on again.
    btnRemoveCode->setEnabled(grdCodes->rowCount() > 0);
    grdCodes->setFocus();
}

void ScheduleMappingDialog::codeEdited(int row, int column)
{
    // A change to a code or to the dimensions does not affect the rib count.
    if (m_filling || column != ShapeColumn)
        return;
    // The number of ribs beside the shape, so the letters can be counted off.
    bool ok = false;
    const int shape = grdCodes->item(row, ShapeColumn)->text().trimmed().toInt(&ok);
    // Stays unset when the text is not a number, the lookup fails or the catalogue gives no count.
    // The rib cell is then blanked, so a shape changed from a valid number to "12x" does not keep
    // the old count.
    std::optional<int> ribs;
    if (ok)
        widgets::Messages::guard(this, [&] { ribs = catalogueRibCount(m_database(), shape); });
    // Writing the rib cell fires cellChanged again, and the flag ends that second call at once.
    m_filling = true;
    grdCodes->item(row, RibsColumn)->setText(ribs ? QString::number(*ribs) : QString());
    m_filling = false;
}

// Each failed check returns with the dialog still open, on the page that needs attention, and with
// the user's edits kept.
void ScheduleMappingDialog::save()
{
    const QList<db::ScheduleCode> table = codes();
    QString problem;
    if (!widgets::Messages::guard(this, [&] { problem = scheduleCodesProblem(m_database(), table); }))
        return;
    if (!problem.isEmpty()) {
        tabPages->setCurrentIndex(CodesPage);
        widgets::Messages::warning(this, problem);
        return;
    }
    const db::ScheduleMapping m = mapping();
    // Without a name and without a header the dialog was used for the codes alone, and no mapping
    // is written. Once a header is set, a name is required: with headers loaded and the name left
    // blank, the user is asked for one.
    const bool keepMapping = !m.name.isEmpty() || !m_header.isEmpty();
    if (keepMapping) {
        problem = m.name.isEmpty() ? tr("Give the column mapping a name.") : mappingProblem(m);
        if (!problem.isEmpty()) {
            tabPages->setCurrentIndex(ColumnsPage);
            widgets::Messages::warning(this, problem);
            (m.name.isEmpty() ? static_cast<QWidget *>(MappingBox) : m_fieldBoxes[0])->setFocus();
            return;
        }
    }
    if (!widgets::Messages::guard(this, [&] {
            db::ScheduleRepository repo(m_database());
            // The mapping goes first, then the code table is handed over whole, not as a list of
            // changes.
            if (keepMapping)
                repo.saveMapping(m);
            repo.replaceCodes(table);
        }))
        return;
    // Set after the writes have returned, so a failed save does not report a name. A save of the
    // codes alone leaves it as it was, and callers therefore test the name besides the dialog's
    // result.
    if (keepMapping)
        m_saved = m.name;
    accept();
}

void ScheduleMappingDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Called by the constructor and on each language change, so it must keep what the user has
// entered.
void ScheduleMappingDialog::retranslate()
{
    setWindowTitle(tr("Bar schedules"));
    tabPages->setTabText(ColumnsPage, tr("Columns"));
    tabPages->setTabText(CodesPage, tr("Shape codes"));
    lblMapping->setText(tr("Mapping:"));
    lblCustomer->setText(tr("Customer No.:"));
    lblUnit->setText(tr("Unit:"));
    // The list is rebuilt to translate it, and the chosen unit is carried across by its data: with
    // centimetres chosen, 10 is kept and found again. On the first call the box is empty and 1,
    // the millimetres, is used.
    const int unit = UnitBox->currentData().isValid() ? UnitBox->currentData().toInt() : 1;
    UnitBox->clear();
    UnitBox->addItem(tr("millimetres"), 1);
    UnitBox->addItem(tr("centimetres"), 10);
    UnitBox->addItem(tr("metres"), 1000);
    UnitBox->setCurrentIndex(std::max(0, UnitBox->findData(unit)));
    // A right-to-left mark keeps the colon after a dimension's Latin letter in Hebrew and Arabic.
    const QString start = QGuiApplication::isRightToLeft() ? QString(QChar(0x200F)) : QString();
    // Goes by enum value, the same index under which addField stored the labels.
    for (int i = 0; i < db::ScheduleColumnCount; ++i)
        m_fieldLabels[size_t(i)]->setText(start + scheduleFieldName(Col(i)) + u':');
    // The labels must stand in the order of the grid's column constants.
    grdCodes->setHorizontalHeaderLabels(
        {tr("Code"), tr("Shape"), tr("Ribs"),
         tr("Dimension of each rib (%1)").arg(base::leftToRight(u"A-E, R, -"_s))});
    btnAddCode->setText(tr("New code"));
    btnRemoveCode->setText(tr("Remove code"));
    btnSave->setText(tr("Save"));
    btnClose->setText(tr("Close"));
}

// Runs the dialog on the columns page and gives back the name of the mapping that was saved. The
// dialog is local and modal, so the captured database reference outlives it.
std::optional<ScheduleOptions> askScheduleMapping(QWidget *parent, db::Database &database,
                                                  const QStringList &header, qint64 customerKey)
{
    ScheduleMappingDialog dialog([&database]() -> db::Database & { return database; }, parent);
    dialog.setHeader(header);
    dialog.setCustomer(customerKey);
    dialog.showPage(ScheduleMappingDialog::ColumnsPage);
    // Closing the dialog, and saving codes without a mapping, both count as no answer.
    if (dialog.exec() != QDialog::Accepted || dialog.savedMapping().isEmpty())
        return std::nullopt;
    // The encoding keeps its default here, so a caller with another one must take the name into
    // its own options, as openSchedule does.
    ScheduleOptions options;
    options.mappingName = dialog.savedMapping();
    options.customerKey = customerKey;
    return options;
}

} // namespace importing::ui
