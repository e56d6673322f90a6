/*
 * Shows the main window, whose area buttons are built from the kAreas table and run openers
 * registered by button name. setLoginResult stores the user in base::CurrentUser, from which
 * applyRights and retranslate then read, so rights and captions depend on that shared state. The
 * first showing centres the window, looks up the printers and runs the daily backup. Two further
 * buttons start the schema upgrade and the remote assistance program. MainConnection has to be
 * usable before the menu is built, because the constructor already reads its settings for the
 * links.
 */
#include "app/ui/MainMenu.h"
#include "base/Clock.h"

#include "app/DailyBackup.h"
#include "app/MainConnection.h"
#include "app/TicketPrinterSetting.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "base/UserRights.h"
#include "db/SchemaSetup.h"
#include "importing/ScheduleCodes.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace app {

namespace {
// Buttons in reading order, the position of their right in CurUserAuth and their key. The menu has no
// fields, so the function keys are free here: F1 to F8 in the order the buttons are read.
struct AreaInfo
{
    // Serves as object name, as key into m_openers and as search name for areaButton, so a change
    // here must be made in the constructor's lookups and at the setOpener callers too.
    const char16_t *name;
    int right;
    Qt::Key key;
};
// The order decides both the place in the two-column grid and the reading order of the keys. A new
// row also needs its caption in retranslate, as the loop sets none.
constexpr AreaInfo kAreas[] = {
    {u"OrdersBtn", base::UserRights::Orders, Qt::Key_F1},
    {u"ShapesBtn", base::UserRights::Shapes, Qt::Key_F2},
    {u"ItemsListBtn", base::UserRights::Items, Qt::Key_F3},
    {u"AccountsBtn", base::UserRights::Customers, Qt::Key_F4},
    {u"SpakeBtn", base::UserRights::Suppliers, Qt::Key_F5},
    {u"UsersBtn", base::UserRights::Users, Qt::Key_F6},
    {u"SettingBtn", base::UserRights::Settings, Qt::Key_F7},
    {u"ProcurementBtn", base::UserRights::Purchase, Qt::Key_F8},
};
const QColor kCaptionGreen(0x1b, 0x7a, 0x2c);
const QColor kCaptionGrey(0x9a, 0xa5, 0x9c);

// Shows the text as a link when the address is usable and as plain text otherwise. It is called
// again for the same label on each retranslation, so both branches set the text format.
void setLinkText(QLabel *label, const QString &shown, const QString &address)
{
    // The paragraph takes its direction from its first strong letter; a line that starts with a Latin
    // name ("© Drusk Software. ...") would be laid out left to right in Hebrew, its full stop on the
    // wrong end. A direction mark of the label's own direction goes first.
    const QString text = QChar(label->isRightToLeft() ? 0x200F : 0x200E) + shown;
    // fromUserInput accepts an address without a scheme, so a bare host name in the settings still
    // becomes a web link.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (address.trimmed().isEmpty() || !url.isValid()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        return;
    }
    label->setTextFormat(Qt::RichText);
    // text.left(1) is the direction mark, which has to stand before the link to set the
    // paragraph's direction. Address and caption are escaped, so that an ampersand or a quote in
    // them cannot break the markup.
    label->setText(text.left(1) + u"<a href=\""_s + url.toString(QUrl::FullyEncoded).toHtmlEscaped() +
                   u"\">"_s + shown.toHtmlEscaped() + u"</a>"_s);
}
} // namespace

// Can be called before or after the window is shown, since openArea looks the opener up at the
// moment of the click. The last one set for a name is the one that runs.
void MainMenu::setOpener(const QString &buttonName, Opener opener)
{
    m_openers.insert(buttonName, std::move(opener));
}

// A name registered with an empty function counts as having no opener, which agrees with the test
// in openArea.
bool MainMenu::hasOpener(const QString &buttonName) const
{
    return m_openers.contains(buttonName) && m_openers.value(buttonName);
}

MainMenu::MainMenu(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"frmMainMenu"_s);
    m_backupFolder = QDir(QCoreApplication::applicationDirPath()).filePath(u"BkDB"_s);

    auto *layout = new QVBoxLayout(this);
    // Ties the window to its size hint: the user cannot resize it, and it adapts when captions
    // change their length with the language.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 18, 24, 12);
    layout->setSpacing(12);

    m_userLabel = new QLabel(this);
    m_userLabel->setAlignment(Qt::AlignCenter);
    QFont userFont(u"Tahoma"_s);
    userFont.setPointSize(12);
    userFont.setBold(true);
    m_userLabel->setFont(userFont);
    layout->addWidget(m_userLabel);

    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    QFont big(u"Tahoma"_s);
    big.setPointSize(16);
    big.setBold(true);
    int i = 0;
    for (const auto &area : kAreas) {
        auto *btn = new QPushButton(this);
        // Must be set before the connect below, which copies the name into the lambda, and before
        // the areaButton calls, which search by it.
        btn->setObjectName(QString::fromUtf16(area.name));
        btn->setFont(big);
        btn->setMinimumSize(220, 64);
        // Green captions through the palette: a style sheet would take the drawing away from the
        // program's style, and with it the key on the button and its focus frame.
        QPalette palette = btn->palette();
        palette.setColor(QPalette::Active, QPalette::ButtonText, kCaptionGreen);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, kCaptionGreen);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, kCaptionGrey);
        btn->setPalette(palette);
        // Two columns, filled row by row: UsersBtn has index 5 and lands in row 2, column 1,
        // counted from 0.
        grid->addWidget(btn, i / 2, i % 2);
        connect(btn, &QPushButton::clicked, this, [this, name = btn->objectName()] { openArea(name); });
        widgets::CommandKeys::bind(btn, area.key);
        ++i;
    }
    OrdersBtn = areaButton(u"OrdersBtn"_s);
    ShapesBtn = areaButton(u"ShapesBtn"_s);
    ItemsListBtn = areaButton(u"ItemsListBtn"_s);
    AccountsBtn = areaButton(u"AccountsBtn"_s);
    SpakeBtn = areaButton(u"SpakeBtn"_s);
    UsersBtn = areaButton(u"UsersBtn"_s);
    SettingBtn = areaButton(u"SettingBtn"_s);
    ProcurementBtn = areaButton(u"ProcurementBtn"_s);
    layout->addLayout(grid);

    RARunBtn = new QPushButton(this);
    RARunBtn->setObjectName(u"RARunBtn"_s);
    RARunBtn->setMinimumHeight(34);
    connect(RARunBtn, &QPushButton::clicked, this, &MainMenu::rARunBtnClick);
    widgets::CommandKeys::bind(RARunBtn, QKeySequence(Qt::CTRL | Qt::Key_R));
    layout->addWidget(RARunBtn);

    auto *bottom = new QHBoxLayout;
    CopyRightLbl = new QLabel(this);
    CopyRightLbl->setObjectName(u"CopyRightLbl"_s);
    CopyRightLbl->setOpenExternalLinks(true);
    UpDateFBtn = new QPushButton(u"-"_s, this);
    UpDateFBtn->setObjectName(u"UpDateFBtn"_s);
    UpDateFBtn->setFocusPolicy(Qt::NoFocus);
    connect(UpDateFBtn, &QPushButton::clicked, this, &MainMenu::upDateFBtnClick);
    // The upgrade's own rule holds for its key too: Ctrl is down.
    widgets::CommandKeys::bind(UpDateFBtn, QKeySequence(Qt::CTRL | Qt::Key_U));
    // Lets eventFilter note the modifiers of a mouse click before clicked() is emitted.
    UpDateFBtn->installEventFilter(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setOpenExternalLinks(true);
    bottom->addWidget(CopyRightLbl);
    bottom->addStretch(1);
    bottom->addWidget(UpDateFBtn);
    bottom->addStretch(1);
    bottom->addWidget(Label1);
    layout->addLayout(bottom);

    // Comes last because it writes to all the buttons and labels created above.
    retranslate();
}

// Finds the button by object name among the children; the result is null for an unknown name.
QPushButton *MainMenu::areaButton(const QString &name)
{
    return findChild<QPushButton *>(name);
}

void MainMenu::setLoginResult(const LoginResult &login)
{
    // Goes first, because both calls below read the rights and the name back from CurrentUser and
    // would otherwise show the previous user.
    base::CurrentUser::set(login.uKey, login.userName, login.userAuth);
    applyRights();
    retranslate();
}

void MainMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events also arrive when a minimized window is restored. The flag is set before the
    // call, so a show event during firstShow does not start it again.
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

void MainMenu::firstShow()
{
    // Centred on the desktop.
    if (const QScreen *s = screen()) {
        // Uses the frame, so the title bar counts, and the area free of task bars. A 500 x 400
        // frame on a free area of 1920 x 1040 at the origin moves to 710, 320.
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    preparePrinters();
    applyRights();
    // Follows applyRights, which decides whether the button is enabled; a disabled button cannot
    // take the focus.
    if (OrdersBtn->isEnabled())
        OrdersBtn->setFocus();

    // The daily copy; every failure here is silent.
    try {
        // Runs inside the first show event, so the window does not respond until the copy is done.
        // The catch also covers a failure to get the connection.
        DailyBackup::run(MainConnection::instance().mainDB(), m_backupFolder, base::Clock::today());
    } catch (...) {
    }
}

// Publishes the printer list, the default printer and the chosen ticket printer in CurrentUser. If
// a query throws, what was read up to then is still published, with -1 as the ticket printer.
void MainMenu::preparePrinters()
{
    QStringList names;
    QString defaultName;
    int ticketIndex = -1;
    try {
        names = QPrinterInfo::availablePrinterNames();
        defaultName = QPrinterInfo::defaultPrinterName();
        // This is -1 when the default printer is not in the list or there is none, so choose() has
        // to be ready for that value.
        const int defaultIndex = names.indexOf(defaultName);
        ticketIndex =
            TicketPrinterSetting::choose(TicketPrinterSetting::read(), int(names.size()), defaultIndex);
    } catch (...) {
    }
    base::CurrentUser::setPrinters(names, defaultName, ticketIndex);
}

// Enables each area button by the right at its position in the user's rights. It runs at login and
// again at the first showing, so the buttons also follow CurrentUser when setLoginResult was not
// called.
void MainMenu::applyRights()
{
    for (const auto &area : kAreas) {
        if (auto *btn = areaButton(QString::fromUtf16(area.name)))
            btn->setEnabled(base::UserRights::opens(base::CurrentUser::auth(), area.right));
    }
}

void MainMenu::openArea(const QString &buttonName)
{
    // A copy, so the running function stays alive even if its entry is replaced while its window
    // is open.
    const Opener opener = m_openers.value(buttonName);
    if (!opener) {
        widgets::Messages::information(this, tr("This window is not available yet."));
        return;
    }
    widgets::Messages::guard(this, opener);
}

void MainMenu::upDateFBtnClick()
{
    // The upgrade is a hidden entry: only Ctrl+click runs it.
    const Qt::KeyboardModifiers modifiers = m_clickModifiers | QGuiApplication::keyboardModifiers();
    // Cleared before the test, so that a remembered Ctrl cannot count for a later click made
    // without the mouse. Either source is enough: Ctrl let go right after the mouse button still
    // counts through m_clickModifiers.
    m_clickModifiers = {};
    if (!(modifiers & Qt::ControlModifier))
        return;
    widgets::Messages::guard(this, [] {
        db::Database &db = MainConnection::instance().mainDB();
        // The schedule codes are handled on the same connection after the upgrade has returned; if
        // it throws, that step is skipped.
        db::SchemaSetup::upgrade(db);
        importing::resolvedScheduleCodes(db);
    });
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    // The click's own modifiers: the keyboard state may already have changed when clicked() arrives.
    if (watched == UpDateFBtn && event->type() == QEvent::MouseButtonRelease)
        m_clickModifiers = static_cast<QMouseEvent *>(event)->modifiers();
    // The event is passed on, since the button needs the release to emit clicked().
    return QWidget::eventFilter(watched, event);
}

void MainMenu::rARunBtnClick()
{
    // Nothing happens when the program is not set or cannot be started.
    const QString program =
        base::MakerInfo::fromSettings(MainConnection::instance().settings()).remoteAssistProgram.trimmed();
    // The whole setting is taken as the program's path: spaces need no quotes, and arguments
    // written after it would not be split off. The started process is independent of this one and
    // goes on when the menu closes.
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}

// Sets all texts again from the current language, user and settings. The constructor,
// setLoginResult and changeEvent call it, so it has to work without a user, when the name is empty
// and the title ends after the menu's own caption.
void MainMenu::retranslate()
{
    QString caption = tr("Drusk - Bendwright System - Main Menu");
    const QString userName = base::CurrentUser::name();
    if (!userName.isEmpty())
        caption += u" -  "_s + userName;
    setWindowTitle(caption);
    m_userLabel->setText(userName);
    OrdersBtn->setText(tr("Orders"));
    ShapesBtn->setText(tr("Shapes"));
    ItemsListBtn->setText(tr("Items"));
    AccountsBtn->setText(tr("Customers"));
    SpakeBtn->setText(tr("Suppliers"));
    UsersBtn->setText(tr("Users"));
    SettingBtn->setText(tr("System settings"));
    ProcurementBtn->setText(tr("Procurement"));
    RARunBtn->setText(tr("Remote assistance"));
    RARunBtn->setToolTip(tr("On Line Help"));
    UpDateFBtn->setToolTip(QString());
    // The labels open the maker's pages in the default browser; the addresses are settings.
    const base::MakerInfo maker = base::MakerInfo::fromSettings(MainConnection::instance().settings());
    setLinkText(CopyRightLbl, tr("© Drusk Software. All rights reserved."), maker.webSite);
    setLinkText(Label1, tr("Support and contact"), maker.supportPage);
}

void MainMenu::changeEvent(QEvent *event)
{
    // The direction counts as well as the language, because setLinkText picks its mark by the
    // label's direction; without it the links would keep the old mark.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace app
