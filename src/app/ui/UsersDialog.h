#pragma once

#include "db/DatabaseSource.h"
#include "db/UserRepository.h"

#include <QDialog>
#include <QList>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace widgets {
class RecordCommandColumn;
}

namespace app {

// The users window: one user at a time with the rights of the eleven areas.
// Reads and writes through MainConnection's MainDB. With the users right "1" it is view-only.
class UsersDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsersDialog)

public:
    explicit UsersDialog(db::DatabaseSource database, QWidget *parent = nullptr);

    // The right of the logged-in user for this window ("1" view only, "2" edit).
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // Loads the users and moves to the last one; called on every showing.
    void load();

    widgets::RecordCommandColumn *commands() const { return m_commands; }
    qint64 currentKey() const;

    // The radio groups in the order of their tags (area 1 to 11).
    static constexpr int GroupCount = 11;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void reject() override;

private:
    void moveTo(int index);
    void showRights(const QString &auth);
    QString collectRights() const;
    void markEdited();
    void setState(int state);

    void acNewBtnClick();
    void actSaveBtnClick();
    void priorBtnClick();
    void nextBtnClick();
    void acDelBtnClick();
    void cancelChanges();

    void applyReadOnly();
    void retranslate();

    QLineEdit *AcKeyEdit = nullptr;
    QLineEdit *AcNameEdit = nullptr;
    QLineEdit *DBEdit1 = nullptr;
    QLineEdit *AcPhoneEdit = nullptr;
    QLineEdit *AcAddrsEdit = nullptr;
    QPlainTextEdit *AcMemoEdit = nullptr;
    QGroupBox *m_rightsBox = nullptr;
    std::array<QGroupBox *, GroupCount> m_groups{};          // by tag - 1
    std::array<QButtonGroup *, GroupCount> m_buttonGroups{}; // by tag - 1
    std::array<QLabel *, 6> m_labels{};
    widgets::RecordCommandColumn *m_commands = nullptr;

    QList<db::UserRow> m_rows;
    db::DatabaseSource m_database;
    int m_index = -1;
    db::UserRow m_new;
    QString AuthText;
    bool LoadingRights = false;
    bool m_readOnly = false;
};

} // namespace app
