/*
 * Builds a form of five line edits with labels and a button that accepts the dialog. setSite()
 * fills the edits and site() builds a new Site from whatever they hold at that moment, so the
 * caller's own Site is not changed. Label texts come from retranslate(), which runs once in the
 * constructor and again when the language changes.
 */
#include "masterdata/ui/SiteDialog.h"

#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace masterdata {

SiteDialog::SiteDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmSiteAddEdit"_s);
    auto *form = new QFormLayout;
    // Labels are created without text and appended to m_labels in call order, because
    // retranslate() matches them to their texts by index.
    auto makeEdit = [&](QLineEdit *&edit, const char *name, int width) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(width);
        edit->setMinimumWidth(260);
        auto *label = new QLabel(this);
        label->setBuddy(edit);
        m_labels << label;
        form->addRow(label, edit);
    };
    makeEdit(SiteNameEdit, "SiteNameEdit", SiteLine::NameWidth);
    makeEdit(SiteAddrsEdit, "SiteAddrsEdit", SiteLine::AddrsWidth);
    makeEdit(SiteCityEdit, "SiteCityEdit", SiteLine::CityWidth);
    makeEdit(SiteConctNameEdit, "SiteConctNameEdit", SiteLine::ConctManWidth);
    makeEdit(SitePhoneEdit, "SitePhoneEdit", SiteLine::PhoneWidth);

    DoneBtn = new QPushButton(this);
    DoneBtn->setObjectName(u"DoneBtn"_s);
    DoneBtn->setDefault(true);
    widgets::CommandKeys::bind(DoneBtn, Qt::Key_F10);
    connect(DoneBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneBtn);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    setSizeGripEnabled(false);
    retranslate();
    // Enter/Esc move between the edits; entering one selects its text.
    widgets::EditKeys::install(this);
}

// The edits' maximum length applies to setText() too, so a value longer than its SiteLine width is
// cut here and site() returns it cut.
void SiteDialog::setSite(const Site &site)
{
    SiteNameEdit->setText(site.name);
    SiteAddrsEdit->setText(site.addrs);
    SiteCityEdit->setText(site.city);
    SiteConctNameEdit->setText(site.conctMan);
    SitePhoneEdit->setText(site.phone);
}

Site SiteDialog::site() const
{
    return {SiteNameEdit->text(), SiteAddrsEdit->text(), SiteCityEdit->text(), SiteConctNameEdit->text(),
            SitePhoneEdit->text()};
}

void SiteDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    SiteNameEdit->setFocus();
}

void SiteDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SiteDialog::retranslate()
{
    setWindowTitle(tr("Add / update sites"));
    // One text for each makeEdit() call, in the same order; an extra label without a text here
    // would take texts.at(i) past the end.
    const QStringList texts{tr("Site name"), /*: the site's address */ tr("Address"), tr("Area"),
                            /*: the contact person at the site */ tr("Contact"), tr("Tel")};
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(texts.at(i));
    DoneBtn->setText(tr("OK"));
}

} // namespace masterdata
