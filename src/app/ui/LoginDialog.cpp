/*
 * Checks a user code and password against the database and ends the dialog as accepted or
 * rejected. Enter in the code field moves to the password; Enter there and the button both lead to
 * doneBtnClick, which hands the texts to m_logic and acts on the outcome. m_logic gets its
 * connection from loginDB(), which opens it on demand; it is released after a success, after the
 * last allowed failure and after an error.
 */
#include "app/ui/LoginDialog.h"

#include "base/PasswordHash.h"

#include "base/ProgramValues.h"
#include "db/Database.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace app {

// m_logic is given a way to fetch the connection and not the connection itself, so none has to
// exist when the window is built. The callback holds this, so m_logic must not outlive the dialog.
LoginDialog::LoginDialog(const db::ConnectionOptions &options, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_options(options), m_logic([this]() -> db::Database & { return loginDB(); })
{
    setObjectName(u"frmUserLogin"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(36, 28, 36, 16);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    CodeEdit = new QLineEdit(this);
    CodeEdit->setObjectName(u"CodeEdit"_s);
    CodeEdit->setMaxLength(10);
    // Refuses everything but the digits 0 to 9, Arabic-Indic digits included, since \d matches
    // only ASCII digits by default. An empty field is valid here, so it can still reach m_logic.
    CodeEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,10}"_s), CodeEdit));
    // Codes are numbers: right-aligned in every language.
    CodeEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CodeEdit->setMinimumWidth(180);
    PasswordEdit = new QLineEdit(this);
    PasswordEdit->setObjectName(u"PasswordEdit"_s);
    PasswordEdit->setMaxLength(base::PasswordHash::MaxLength);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    m_codeLabel = new QLabel(this);
    m_passwordLabel = new QLabel(this);
    form->addRow(m_codeLabel, CodeEdit);
    form->addRow(m_passwordLabel, PasswordEdit);
    layout->addLayout(form);

    DoneBtn = new QPushButton(this);
    DoneBtn->setObjectName(u"DoneBtn"_s);
    // The answer to the window. Enter in the edits is taken by the edits themselves (code -> password ->
    // login, in eventFilter), so the default button never logs in twice.
    DoneBtn->setDefault(true);
    DoneBtn->setMinimumHeight(32);
    widgets::CommandKeys::bind(DoneBtn, Qt::Key_F10);
    layout->addSpacing(8);
    layout->addWidget(DoneBtn);

    VerBlbl = new QLabel(this);
    VerBlbl->setObjectName(u"VerBlbl"_s);
    VerBlbl->setText(u"Ver "_s + base::programVersionText());
    layout->addWidget(VerBlbl, 0, Qt::AlignLeading);

    connect(DoneBtn, &QPushButton::clicked, this, &LoginDialog::doneBtnClick);
    for (auto *edit : {CodeEdit, PasswordEdit})
        edit->installEventFilter(this);

    retranslate();
}

// Defined here and not in the header, where db::Database is only declared: the unique_ptr needs
// the complete type to delete it.
LoginDialog::~LoginDialog() = default;

// Returns the open connection or opens a new one. After each m_loginDb.reset() the next call
// connects again, and references handed out before are dead.
db::Database &LoginDialog::loginDB()
{
    if (!m_loginDb)
        m_loginDb = db::Database::open(m_options);
    return *m_loginDb;
}

void LoginDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Must come before the user can try again, so that a dialog shown a second time does not go on
    // from the previous login.
    m_logic.reset();
    CodeEdit->clear();
    PasswordEdit->clear();
    CodeEdit->setFocus();
}

void LoginDialog::doneBtnClick()
{
    LoginLogic::Outcome outcome;
    try {
        // May throw, as it can open the connection and read from it. A wrong code or password is
        // an ordinary outcome and arrives as a return value.
        outcome = m_logic.attempt(CodeEdit->text(), PasswordEdit->text());
    } catch (const std::exception &e) {
        // The database cannot be read: show its words; the window stays and the attempt does not count.
        m_loginDb.reset();
        widgets::Messages::error(this, widgets::Messages::textOf(e));
        return;
    }
    if (outcome == LoginLogic::Outcome::LoggedIn) {
        m_loginDb.reset();
        accept();
        return;
    }
    // Shown for the last allowed failure too, before reject() ends the dialog. After an earlier
    // failure the connection stays open for the next attempt.
    widgets::Messages::warning(this, tr("Wrong user code or password"));
    CodeEdit->clear();
    PasswordEdit->clear();
    CodeEdit->setFocus();
    if (outcome == LoginLogic::Outcome::TooManyFailures) {
        m_loginDb.reset();
        reject();
    }
}

bool LoginDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the number pad carries KeypadModifier, which is masked out so that both Enter
        // keys work. With Shift, Ctrl or Alt held the key is left to the edit.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (watched == CodeEdit)
                PasswordEdit->setFocus();
            else
                doneBtnClick();
            // Swallowing the key keeps it from the dialog, which would otherwise click the default
            // button as well.
            return true;
        }
    }
    // Entering or clicking an edit selects its whole text.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) {
        // Delayed until the edit has handled the event itself, because its own cursor placement
        // would undo the selection. With the edit as context, the call is dropped if the edit is
        // destroyed first.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void LoginDialog::paintEvent(QPaintEvent *event)
{
    // The background picture, stretched over the whole window.
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, QColor(0xe6, 0xf2, 0xf2));
    g.setColorAt(1, QColor(0xb8, 0xd8, 0xd6));
    p.fillRect(rect(), g);
    // A few bars along the top edge, clear of the controls.
    p.setPen(QPen(QColor(0x2d, 0x7d, 0x7a, 70), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        // Gives 6, 12 and 18. With a pen 4 wide the lowest bar ends near 20, above the layout's
        // top margin of 28.
        const int y = 6 + i * 6;
        p.drawLine(12, y, width() - 12, y);
    }
    QDialog::paintEvent(event);
}

void LoginDialog::retranslate()
{
    setWindowTitle(tr("Drusk-Bendwright System login."));
    m_codeLabel->setText(tr("User Code:"));
    m_passwordLabel->setText(tr("Password:"));
    DoneBtn->setText(tr("Login"));
}

void LoginDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace app
