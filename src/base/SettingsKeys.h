#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace base {

// Where a key is kept: the settings file beside the program, or the user's own settings store (the
// registry on Windows) for what each workstation chooses for itself.
enum class SettingStore { File, User };

// One key: its name as stored (the file ignores case) and what a missing or empty value means.
struct SettingKey
{
    QStringView name;
    QStringView defaultValue;
    SettingStore store = SettingStore::File;

    QString nameText() const { return name.toString(); }
    QString defaultText() const { return defaultValue.toString(); }
};

// The user's settings store is kept under this organisation and application.
inline constexpr QStringView UserStoreOrganisation = u"Drusk_T";
inline constexpr QStringView UserStoreApplication = u"Bendwright";

// Every key the program reads or writes, each once. The names are those existing installations
// store: never rename one. The README's settings section lists the same keys with their meaning.
namespace setting {

// The business running the system; printed on tickets and sheets.
inline constexpr SettingKey CompanyName{u"CompanyName", u""};
// The database engine: sqlcipher or postgresql.
inline constexpr SettingKey DatabaseEngine{u"DatabaseEngine", u"sqlcipher"};
// The SQLCipher file, absolute or relative to the settings file; ArchData.ndb sits beside it.
inline constexpr SettingKey DatabaseFile{u"DatabaseFile", u"Data/Data.ndb"};
// The key of the SQLCipher files (a secret).
inline constexpr SettingKey DatabasePassword{u"DatabasePassword", u""};
// The PostgreSQL server's host.
inline constexpr SettingKey PgHost{u"PgHost", u""};
// The PostgreSQL server's port.
inline constexpr SettingKey PgPort{u"PgPort", u"5432"};
// The PostgreSQL database.
inline constexpr SettingKey PgDatabase{u"PgDatabase", u""};
// The PostgreSQL role.
inline constexpr SettingKey PgUser{u"PgUser", u""};
// The PostgreSQL role's password (a secret).
inline constexpr SettingKey PgPassword{u"PgPassword", u""};
// The PostgreSQL schema of the working data.
inline constexpr SettingKey PgSchema{u"PgSchema", u"public"};
// The PostgreSQL schema of the archive; empty: the working schema's name with "_arch".
inline constexpr SettingKey PgArchiveSchema{u"PgArchiveSchema", u""};
// The remote-assistance program the main menu starts; empty: nothing is started.
inline constexpr SettingKey RemoteAssistProgram{u"RemoteAssistProgram", u""};
// The maker's web address: the main menu's rights notice and the imprint of printed pages.
inline constexpr SettingKey MakerWebSite{u"MakerWebSite", u""};
// The address the main menu's contact label opens.
inline constexpr SettingKey MakerSupportPage{u"MakerSupportPage", u""};
// The longest stock bar in metres; a longer bar line asks first.
inline constexpr SettingKey MaxBarLength{u"MaxBarLength", u"18"};
// 1: the item window starts with "length from the shape" checked.
inline constexpr SettingKey LenghtItemsChck{u"LenghtItemsChck", u"0"};
// The key of order transfer files (a secret); empty: the SQLCipher DatabasePassword.
inline constexpr SettingKey TransferPassword{u"TransferPassword", u""};
// A PEM file of extra certificate authorities for the mail server, relative to the settings file.
inline constexpr SettingKey MailCaFile{u"MailCaFile", u""};
// The last line of every mailed order's body.
inline constexpr SettingKey MailWebAddress{u"MailWebAddress", u""};
// 1: the printing dialog offers the machine-data barcode.
inline constexpr SettingKey BarcodeTickets{u"BarcodeTickets", u"0"};
// The steel grade written into machine records.
inline constexpr SettingKey SteelGrade{u"SteelGrade", u"B500B"};
// Above 0: the order sheet's top margin is 110 mm.
inline constexpr SettingKey TopM{u"TopM", u"0"};
// The non-cutting bar lengths in metres, comma-separated; empty: 12.
inline constexpr SettingKey CNCL{u"CNCL", u""};
// Above 0: the order sheet draws a line under every row.
inline constexpr SettingKey ORDL{u"ORDL", u"0"};
// The quality mark on tickets: 0 none, 2 the standard mark (tavt.bmp), other positive values ISO.
inline constexpr SettingKey ISO{u"ISO", u"0"};
// 1: weighing-document printouts may carry the weight summary.
inline constexpr SettingKey SMH{u"SMH", u"0"};
// 1: the printing dialog starts with the flat lengths checked.
inline constexpr SettingKey FlatLenghtChck{u"FlatLenghtChck", u"0"};
// The custom label's length in mm; with pWidth it offers the label paper.
inline constexpr SettingKey PLength{u"pLength", u"0"};
// The custom label's width in mm.
inline constexpr SettingKey PWidth{u"pWidth", u"0"};
// Not 0: on the label paper the ticket band is stretched to the label's length.
inline constexpr SettingKey BandSize{u"BandSize", u"0"};
// A3: the printing dialog offers A3 besides A4.
inline constexpr SettingKey PageSize{u"PageSize", u"A4"};
// Not 0: the printing dialog lets the user choose the paper.
inline constexpr SettingKey SelPage{u"SelPage", u"0"};
// The paper the printing dialog starts with: A4, A3 or Custom.
inline constexpr SettingKey DefPage{u"DefPage", u"A4"};
// The stock lengths bars are bought in, mm, comma-separated; the cutting plan cuts from them.
inline constexpr SettingKey StockLengths{u"StockLengths", u"12000"};
// The saw's allowance per cut in mm.
inline constexpr SettingKey CutAllowance{u"CutAllowance", u"0"};
// The shortest offcut in mm kept as remnant stock; shorter ones are scrap.
inline constexpr SettingKey MinRemnant{u"MinRemnant", u"1000"};
// The ticket printer's index in the system's printer list; empty: the default printer.
inline constexpr SettingKey CartDefPrntr{u"CartDefPrntr", u"", SettingStore::User};

// Bend mandrel diameters in mm by bar diameter: the keys "5" to "49"; empty keeps the built-in table.
inline constexpr int MandrelFirst = 5;
inline constexpr int MandrelLast = 49;
inline QString mandrelKey(int barDiameter)
{
    return QString::number(barDiameter);
}

// Stock lengths of one bar diameter, overriding StockLengths: the keys "StockLengths5" to
// "StockLengths49"; empty keeps StockLengths.
inline QString stockLengthsKey(int barDiameter)
{
    return StockLengths.nameText() + QString::number(barDiameter);
}

inline constexpr std::array All{
    CompanyName,
    DatabaseEngine,
    DatabaseFile,
    DatabasePassword,
    PgHost,
    PgPort,
    PgDatabase,
    PgUser,
    PgPassword,
    PgSchema,
    PgArchiveSchema,
    RemoteAssistProgram,
    MakerWebSite,
    MakerSupportPage,
    MaxBarLength,
    LenghtItemsChck,
    TransferPassword,
    MailCaFile,
    MailWebAddress,
    BarcodeTickets,
    SteelGrade,
    TopM,
    CNCL,
    ORDL,
    ISO,
    SMH,
    FlatLenghtChck,
    PLength,
    PWidth,
    BandSize,
    PageSize,
    SelPage,
    DefPage,
    StockLengths,
    CutAllowance,
    MinRemnant,
    CartDefPrntr,
};

} // namespace setting

} // namespace base
