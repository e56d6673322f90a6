/*
 * Turns a chosen file into preview rows for one order and appends the accepted rows that are not
 * skipped. openFile looks at the content and either reads a machine file itself or hands a
 * schedule to openSchedule; both end in setRows, which refills m_rows and its parallel list
 * m_skipped and redraws the grid. A file that cannot be read leaves the former path, mapping and
 * rows in place. m_mappingName also tells the two kinds of file apart, being empty while a machine
 * file is loaded. setOrder must run before openFile, because the readers are given the order and
 * customer keys it stores.
 */
#include "importing/ui/ImportWindow.h"

#include "db/OrderRepository.h"
#include "importing/BvbsImport.h"
#include "importing/ImportAppend.h"
#include "importing/ImportFile.h"
#include "importing/ScheduleImport.h"
#include "importing/ui/ScheduleMappingDialog.h"
#include "shapes/DrawShape.h"
#include "shapes/ShapeText.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace importing {

namespace {

// The small drawing of a row: the catalogue list's mode in a third of the editor's picture.
constexpr QSize PictureSize(141, 57);

// The flags leave out ItemIsEditable, so the text cannot be edited in place. The item has no owner
// until the caller passes it to setItem, which gives it to the table.
QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignVCenter | Qt::AlignLeading)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(align);
    return item;
}

// Numbers, codes and record text read left to right inside a right-to-left window.
QString leftToRight(const QString &text)
{
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so the text keeps its own order
    // without disturbing the words around it. The two marks must stay paired.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace

// Both references are kept, not copied, so the database and the mandrel table must outlive the
// window.
ImportWindow::ImportWindow(db::Database &db, const shapes::MandrelDiameters &mandrels, QWidget *parent)
    : QDialog(parent), m_db(db), m_mandrels(mandrels)
{
    setObjectName(u"frmImport"_s);
    FileLbl = new QLabel(this);
    FileLbl->setObjectName(u"FileLbl"_s);
    FileLbl->setAlignment(Qt::AlignVCenter | Qt::AlignLeading);
    SummaryLbl = new QLabel(this);
    SummaryLbl->setObjectName(u"SummaryLbl"_s);
    RowsGrid = new QTableWidget(0, ColumnCount, this);
    RowsGrid->setObjectName(u"RowsGrid"_s);
    RowsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    RowsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    RowsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RowsGrid->setIconSize(PictureSize);
    RowsGrid->verticalHeader()->hide();
    RowsGrid->verticalHeader()->setDefaultSectionSize(PictureSize.height() + 6);
    // The reasons take the width that is left over; the other columns are sized in fillGrid once
    // their cells exist.
    RowsGrid->horizontalHeader()->setSectionResizeMode(ColReason, QHeaderView::Stretch);
    RowsGrid->setWordWrap(true);
    // Arrows move between rows; Tab goes on to the commands.
    RowsGrid->setTabKeyNavigation(false);

    // The pointer is taken by reference so the lambda can set the member itself. Buttons in a
    // QDialog are auto-default unless told otherwise, and Enter in the grid could then press one
    // of them.
    auto makeButton = [this](QPushButton *&b, const char *name) {
        b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    };
    makeButton(FileBtn, "FileBtn");
    makeButton(MappingBtn, "MappingBtn");
    EncodingBox = new QComboBox(this);
    EncodingBox->setObjectName(u"EncodingBox"_s);
    // The order must match TextEncoding, because the index is cast straight to it: the second
    // entry, index 1, becomes Windows1255.
    EncodingBox->addItems({u"UTF-8"_s, u"Windows-1255"_s, u"Windows-1256"_s});
    makeButton(SkipBtn, "SkipBtn");
    makeButton(AppendBtn, "AppendBtn");
    makeButton(CancelBtn, "CancelBtn");
    connect(FileBtn, &QPushButton::clicked, this, &ImportWindow::chooseFile);
    connect(MappingBtn, &QPushButton::clicked, this, &ImportWindow::editMappings);
    // A schedule read with the wrong encoding is read again with the chosen one.
    connect(EncodingBox, &QComboBox::activated, this, [this] {
        // An empty mapping name means a machine file or no file, where the encoding plays no part.
        // The activated signal comes from the user's choice, not from code that sets the index.
        if (!m_path.isEmpty() && !m_mappingName.isEmpty())
            openFile(m_path);
    });
    connect(SkipBtn, &QPushButton::clicked, this, &ImportWindow::toggleSkip);
    connect(AppendBtn, &QPushButton::clicked, this, &ImportWindow::append);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    widgets::CommandKeys::bind(FileBtn, Qt::Key_F3);
    widgets::CommandKeys::bind(MappingBtn, Qt::Key_F6);
    widgets::CommandKeys::bind(SkipBtn, Qt::Key_F4);
    widgets::CommandKeys::bind(AppendBtn, Qt::Key_F10);
    widgets::CommandKeys::showKey(CancelBtn, Qt::Key_Escape);

    auto *top = new QHBoxLayout;
    top->addWidget(FileBtn);
    top->addWidget(FileLbl, 1);
    top->addWidget(EncodingBox);
    top->addWidget(MappingBtn);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(SummaryLbl, 1);
    bottom->addWidget(SkipBtn);
    bottom->addWidget(AppendBtn);
    bottom->addWidget(CancelBtn);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(RowsGrid, 1);
    main->addLayout(bottom);

    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from start to end.
    setTabOrder(FileBtn, EncodingBox);
    setTabOrder(EncodingBox, MappingBtn);
    setTabOrder(MappingBtn, RowsGrid);
    setTabOrder(RowsGrid, SkipBtn);
    setTabOrder(SkipBtn, AppendBtn);
    setTabOrder(AppendBtn, CancelBtn);
    resize(1100, 600);
    // This comes last because it sets texts on the widgets made above and fills the grid.
    retranslate();
}

void ImportWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Runs at construction and again on a language change. A loaded file keeps its label, and the grid
// is filled anew because the status words inside it are translated too.
void ImportWindow::retranslate()
{
    setWindowTitle(tr("Import schedule"));
    FileBtn->setText(tr("Open file…"));
    MappingBtn->setText(tr("Columns and codes"));
    MappingBtn->setToolTip(tr("Which column of a schedule holds what, and the shape of each shape code"));
    EncodingBox->setToolTip(tr("The text encoding of a CSV schedule without a byte-order mark"));
    SkipBtn->setText(tr("Skip row"));
    AppendBtn->setText(tr("Append"));
    CancelBtn->setText(tr("Cancel"));
    RowsGrid->setHorizontalHeaderLabels({tr("Skip"), tr("Row"), tr("Status"), tr("Reason / warnings"),
                                         tr("Line"), tr("Weight"), tr("Shape")});
    if (m_path.isEmpty())
        FileLbl->setText(tr("No file chosen"));
    fillGrid();
}

// The customer key is cleared before the lookup, so an order that is not found, or a lookup that
// fails, leaves 0 and not the customer of an earlier order.
void ImportWindow::setOrder(qint64 orderKey)
{
    m_orderKey = orderKey;
    m_linesAdded = 0;
    m_customerKey = 0;
    widgets::Messages::guard(this, [&] {
        if (const auto order = db::OrderRepository(m_db).find(orderKey))
            m_customerKey = order->cstmrKey;
    });
}

void ImportWindow::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import schedule"), QString(), tr("Customer files (*.abs *.csv *.xlsx);;All files (*)"));
    // An empty path means the file dialog was cancelled, and the present preview stays.
    if (!path.isEmpty())
        openFile(path);
}

// The members are assigned after the reading has succeeded, which is what keeps the old preview
// whole on each early return.
bool ImportWindow::openFile(const QString &path)
{
    QString error;
    const auto content = ImportFile::read(path, &error);
    if (!content) {
        widgets::Messages::warning(this, error);
        return false;
    }
    // The choice goes by content, not by the file's extension. The schedule reader gets the path
    // and reads the file again by itself.
    if (ImportFile::formatOf(*content) != ImportFile::Format::MachineFile)
        return openSchedule(path);
    QList<ImportRow> rows;
    if (!widgets::Messages::guard(this, [&] { rows = BvbsImport::read(m_db, m_orderKey, *content); }))
        return false;
    m_path = path;
    // Clearing the name marks the loaded file as a machine file, so a change of encoding or a
    // saved mapping will not try to reload it as a schedule.
    m_mappingName.clear();
    FileLbl->setText(leftToRight(QFileInfo(path).fileName()));
    setRows(rows);
    return true;
}

// Reads the header first, finds or asks for a mapping that fits it, and then reads the rows
// through that mapping.
bool ImportWindow::openSchedule(const QString &path)
{
    ScheduleOptions options;
    options.customerKey = m_customerKey;
    options.encoding = TextEncoding(EncodingBox->currentIndex());
    // Reading the same file again passes on the mapping it was read with, or the one editMappings
    // has just put in m_mappingName. Another file starts without a name.
    if (path == m_path)
        options.mappingName = m_mappingName;
    QString error;
    QList<ImportRow> rows;
    // Stays false when the header cannot be read and when the clerk closes the mapping dialog. The
    // error text tells the two apart: it is empty after a cancel, so no warning is shown then.
    bool read = false;
    const bool ran = widgets::Messages::guard(this, [&] {
        const std::optional<QStringList> header = readScheduleHeader(path, options, &error);
        if (!header)
            return;
        std::optional<db::ScheduleMapping> mapping = mappingFor(m_db, *header, options);
        if (!mapping) {
            // No kept mapping fits this header: the clerk maps its columns once for the customer.
            const std::optional<ScheduleOptions> made =
                ui::askScheduleMapping(this, m_db, *header, m_customerKey);
            if (!made)
                return;
            // Just the name is taken over; the customer and the chosen encoding are already in
            // options.
            options.mappingName = made->mappingName;
        } else {
            options.mappingName = mapping->name;
        }
        rows = readSchedule(m_db, path, options, &error);
        // An error counts as a failure when no rows came with it. A schedule with no rows and no
        // error still opens, as an empty preview.
        read = error.isEmpty() || !rows.isEmpty();
    });
    if (!ran)
        return false;
    if (!read) {
        if (!error.isEmpty())
            widgets::Messages::warning(this, error);
        return false;
    }
    m_path = path;
    m_mappingName = options.mappingName;
    FileLbl->setText(leftToRight(QFileInfo(path).fileName()) + u"  ("_s + m_mappingName + u')');
    setRows(rows);
    return true;
}

// The mappings and shape codes, on the current schedule's header; the schedule is read again after.
void ImportWindow::editMappings()
{
    // Stays empty without a schedule, or when its header cannot be read; the dialog then opens on
    // the shape codes.
    QStringList header;
    if (!m_path.isEmpty() && !m_mappingName.isEmpty()) {
        ScheduleOptions options;
        options.encoding = TextEncoding(EncodingBox->currentIndex());
        QString error;
        if (const auto h = readScheduleHeader(m_path, options, &error))
            header = *h;
    }
    ui::ScheduleMappingDialog dialog([this]() -> db::Database & { return m_db; }, this);
    dialog.setHeader(header);
    dialog.setCustomer(m_customerKey);
    dialog.showPage(header.isEmpty() ? ui::ScheduleMappingDialog::CodesPage
                                     : ui::ScheduleMappingDialog::ColumnsPage);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // With a machine file loaded the name has to stay empty, or the reload below would treat that
    // file as a schedule.
    if (!dialog.savedMapping().isEmpty() && !m_mappingName.isEmpty())
        m_mappingName = dialog.savedMapping();
    // The reload also follows a save that changed shape codes alone, since the rows were read with
    // the old ones. It passes through setRows, so skips made by hand are lost.
    if (!m_path.isEmpty() && !m_mappingName.isEmpty())
        openFile(m_path);
}

// Keeps m_skipped the same length as m_rows, one flag per row, with rows that are not accepted
// skipped from the start. Other methods index both lists with the same number.
void ImportWindow::setRows(const QList<ImportRow> &rows)
{
    m_rows = rows;
    m_skipped.clear();
    for (const ImportRow &r : m_rows)
        m_skipped << (r.status != RowStatus::Accepted);
    m_linesAdded = 0;
    fillGrid();
    if (!m_rows.isEmpty()) {
        RowsGrid->setCurrentCell(0, ColStatus);
        RowsGrid->setFocus();
    }
}

bool ImportWindow::isSkipped(int index) const
{
    // An index outside the list reads as skipped, including the -1 a grid without a current row
    // gives.
    return m_skipped.value(index, true);
}

void ImportWindow::setSkipped(int index, bool skipped)
{
    // A row that is not accepted can never be switched back in, which keeps it out of the append.
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).status != RowStatus::Accepted)
        return;
    m_skipped[index] = skipped;
    if (QTableWidgetItem *item = RowsGrid->item(index, ColSkip))
        item->setCheckState(skipped ? Qt::Checked : Qt::Unchecked);
    updateSummary();
}

void ImportWindow::toggleSkip()
{
    // Without a current row this is -1: isSkipped answers true, and setSkipped then drops the call
    // at its range check.
    const int index = RowsGrid->currentRow();
    setSkipped(index, !isSkipped(index));
    // Focus returns to the grid so the arrows work on after a click on the button.
    RowsGrid->setFocus();
}

QPixmap ImportWindow::shapePixmap(const ImportRow &row) const
{
    // Drawn at twice the size shown, so the thin lines stay sharp.
    QPixmap pixmap(PictureSize * 2);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The catalogue list's picture is 188 × 76 units; this one shows it whole, a little smaller.
    const double s = std::min(pixmap.width() / 188.0, pixmap.height() / 76.0);
    // The pixmap is 282 × 114 pixels, so both ratios are 1.5 and the whole 188 × 76 picture fits
    // exactly.
    p.scale(s, s);
    shapes::DrawShapeBothPasses(shapes::ShapeText::fromMemo(row.line.shapeInfo).lines(), p, row.line.diameter,
                                QString(), shapes::DrawMode::Catalogue, true, m_mandrels);
    // The painter has to release the pixmap before the pixmap is changed and returned.
    p.end();
    // Set after the drawing, which counts in real pixels. Set earlier, the painter would double
    // the scale to 3 and cut the picture off. The grid now shows 282 × 114 pixels as 141 × 57.
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

// Rebuilds the grid from m_rows and m_skipped, which hold the truth; the grid is a view of them.
// setItem deletes the item it replaces, so repeated fills do not pile up.
void ImportWindow::fillGrid()
{
    RowsGrid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const ImportRow &r = m_rows.at(i);
        auto *skip = cell(QString());
        // Without ItemIsUserCheckable the box shows the state but does not react to a click, so a
        // skip goes through setSkipped and m_skipped stays in step.
        skip->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        skip->setCheckState(isSkipped(i) ? Qt::Checked : Qt::Unchecked);
        RowsGrid->setItem(i, ColSkip, skip);
        RowsGrid->setItem(i, ColRow, cell(QString::number(r.row), Qt::AlignCenter));
        QString status;
        QString reason;
        switch (r.status) {
        case RowStatus::Accepted:
            status = r.warnings.isEmpty() ? tr("accepted") : tr("accepted, with warnings");
            reason = r.warnings.join(u'\n');
            break;
        case RowStatus::Refused:
            status = tr("refused");
            reason = r.reason;
            break;
        case RowStatus::NeedsShape:
            status = tr("needs a shape");
            reason = r.reason;
            break;
        }
        auto *statusItem = cell(status);
        if (r.status != RowStatus::Accepted)
            statusItem->setForeground(QColor(0x80, 0, 0));
        RowsGrid->setItem(i, ColStatus, statusItem);
        auto *reasonItem = cell(reason);
        reasonItem->setToolTip(leftToRight(r.source));
        RowsGrid->setItem(i, ColReason, reasonItem);
        if (r.status == RowStatus::Accepted) {
            RowsGrid->setItem(
                i, ColLine,
                cell(ImportFile::lineText(r.line.itemKey, r.line.amount, r.line.length, r.line.shapeNum,
                                          !r.newShape.isEmpty(), r.line.weight)));
            // QString::number ignores the locale, so 12.5 reads "12.50" with a point in every
            // language.
            RowsGrid->setItem(i, ColWeight,
                              cell(leftToRight(QString::number(r.line.weight, 'f', 2)), Qt::AlignCenter));
            auto *shape = cell(QString());
            shape->setData(Qt::DecorationRole, shapePixmap(r));
            RowsGrid->setItem(i, ColShape, shape);
        } else {
            // A row that makes no line shows the start of its source text instead. It is cut to 60
            // characters before the direction marks go on, so the closing mark is not cut away.
            RowsGrid->setItem(i, ColLine, cell(leftToRight(r.source.left(60))));
            RowsGrid->setItem(i, ColWeight, cell(QString()));
            RowsGrid->setItem(i, ColShape, cell(QString()));
        }
    }
    RowsGrid->setColumnWidth(ColShape, PictureSize.width() + 8);
    // Sizing to contents has to wait until the cells are filled.
    RowsGrid->resizeColumnToContents(ColSkip);
    RowsGrid->resizeColumnToContents(ColRow);
    RowsGrid->resizeColumnToContents(ColStatus);
    RowsGrid->resizeColumnToContents(ColLine);
    RowsGrid->resizeColumnToContents(ColWeight);
    updateSummary();
}

void ImportWindow::updateSummary()
{
    int accepted = 0, refused = 0, needShape = 0, skipped = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        const RowStatus s = m_rows.at(i).status;
        accepted += s == RowStatus::Accepted ? 1 : 0;
        refused += s == RowStatus::Refused ? 1 : 0;
        needShape += s == RowStatus::NeedsShape ? 1 : 0;
        // Rows that are not accepted are flagged as skipped too, so the status is tested as well.
        // With 7 accepted rows, 2 of them skipped, and 3 refused, this gives 2, not 5.
        skipped += s == RowStatus::Accepted && m_skipped.at(i) ? 1 : 0;
    }
    SummaryLbl->setText(tr("%1 accepted (%2 skipped), %3 refused, %4 need a shape")
                            .arg(accepted)
                            .arg(skipped)
                            .arg(refused)
                            .arg(needShape));
    AppendBtn->setEnabled(accepted - skipped > 0);
    // Stays enabled when every accepted row is skipped, so that a skip can be taken back.
    SkipBtn->setEnabled(accepted > 0);
}

void ImportWindow::append()
{
    QList<ImportRow> chosen;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).status == RowStatus::Accepted && !m_skipped.at(i))
            chosen << m_rows.at(i);
    // Guards the call itself, whatever state the button is in.
    if (chosen.isEmpty())
        return;
    bool done = false;
    widgets::Messages::guard(this, [&] {
        // An ImportError is caught here, inside the guard, to show its own message. After any
        // failure `done` is still false, so the window stays open with the clerk's choices.
        try {
            m_linesAdded = ImportAppend::run(m_db, m_orderKey, chosen).linesAdded;
            done = true;
        } catch (const ImportError &e) {
            widgets::Messages::warning(this, e.message());
        }
    });
    if (done)
        accept();
}

} // namespace importing
