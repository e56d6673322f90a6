#include "db/Schema.h"

#include "db/DbError.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace db {

namespace {

using T = FieldType;

FieldDef key(const QString &name, FieldType type)
{
    return FieldDef{name, type, 0, true, false, 0};
}
FieldDef f(const QString &name, FieldType type, int width = 0)
{
    return FieldDef{name, type, width, false, false, 0};
}
FieldDef upgraded(const QString &name, FieldType type, int width = 0)
{
    return FieldDef{name, type, width, false, true, 0};
}

// The loaded / closed weight of an order from a partial index that holds every column the sum reads:
// SQLite passes over a partial index that does not (it would have to read the rows), PostgreSQL reads
// it alone, and either probes a tenth of the lines once per order listed.
IndexDef sumIndex(const QString &name, const QString &column, const QString &where)
{
    return IndexDef{name, {u"OrderNum"_s, column, u"Weight"_s}, where, IndexKind::Ordered, false, true};
}
IndexDef trigramIndex(const QString &name, const QString &column)
{
    return IndexDef{name, {column}, {}, IndexKind::Trigram, true, true};
}

// Phone numbers were numbers: a leading zero or a "+" could not be kept. Text now, as the site phone.
FieldDef phoneText(const QString &name, int shownDigits)
{
    FieldDef fd = f(name, T::Text, 30);
    fd.legacyNumber = T::Int64;
    fd.legacyDigits = shownDigits;
    return fd;
}

QList<FieldDef> accountFields(int emailWidth)
{
    return {
        key(u"AcKey"_s, T::Int64),        f(u"AcName"_s, T::Text, 30),  phoneText(u"AcPhone"_s, 9),
        phoneText(u"AcCelPhone"_s, 10),   phoneText(u"AcFax"_s, 0),     f(u"AcAddrs"_s, T::Text, 40),
        f(u"AcCity"_s, T::Text, 16),      f(u"AcCityCode"_s, T::Int32), f(u"AcEMail"_s, T::Text, emailWidth),
        f(u"AcConctMane"_s, T::Text, 20), f(u"AcMemo"_s, T::Memo),      f(u"SiteListInfo"_s, T::Memo),
    };
}

QList<TableDef> buildTables()
{
    QList<TableDef> t;
    t.append({u"Accounts"_s, accountFields(20), {}});
    t.append({u"Spaks"_s, accountFields(40), {}});

    FieldDef password = f(u"UserPassword"_s, T::Text, 128); // an argon2id hash, not the password
    password.legacyWidth = 10;
    t.append({u"Users"_s,
              {
                  key(u"UKey"_s, T::Auto64),
                  f(u"UserName"_s, T::Text, 30),
                  f(u"UserCode"_s, T::Text, 10),
                  password,
                  f(u"IsuDate"_s, T::Date),
                  f(u"UserAuth"_s, T::Text, 30),
                  f(u"UserTel"_s, T::Text, 30),
                  f(u"UserAddress"_s, T::Text, 40),
                  f(u"Super"_s, T::Int32),
                  f(u"Info"_s, T::Memo),
              },
              {}});

    t.append({u"Items"_s,
              {
                  key(u"ICode"_s, T::Int32),
                  f(u"IName"_s, T::Text, 20),
                  f(u"IWeight"_s, T::Double),
                  f(u"IAmount"_s, T::Int64),
                  f(u"Price"_s, T::Text, 20),
                  f(u"Diameter"_s, T::UInt16),
                  f(u"ItemType"_s, T::Char, 1),
              },
              {{u"Items_IName"_s, {u"IName"_s}}}});

    t.append({u"Shapes"_s,
              {
                  key(u"Code"_s, T::Int32),
                  f(u"Type"_s, T::Char, 1),
                  f(u"LinesInfo"_s, T::Memo),
              },
              {}});

    FieldDef sitePhone = f(u"SitePhone"_s, T::Text, 30);
    sitePhone.legacyWidth = 20;
    t.append({u"Order"_s,
              {
                  key(u"OrderKey"_s, T::Auto64),
                  f(u"OrderDate"_s, T::Date),
                  f(u"CstmrKey"_s, T::Int64),
                  f(u"CstmrName"_s, T::Text, 30),
                  f(u"CstmrOrderNum"_s, T::Int64),
                  f(u"CstmrOrderName"_s, T::Text, 20),
                  f(u"SiteNum"_s, T::Int16),
                  f(u"SiteName"_s, T::Text, 20),
                  f(u"SiteAddrs"_s, T::Text, 30),
                  f(u"SiteCity"_s, T::Text, 20),
                  f(u"SiteManName"_s, T::Text, 20),
                  sitePhone,
                  f(u"OrderSupplyDate"_s, T::Date),
                  f(u"CstmrSupplyDate"_s, T::Date),
                  f(u"ColorNum"_s, T::Int16),
                  f(u"TotalWeight"_s, T::Double),
                  f(u"OrderMemo"_s, T::Memo),
                  f(u"InvNum"_s, T::Int64),
                  upgraded(u"WorkerNum"_s, T::Int32),
                  upgraded(u"CardPrintDate"_s, T::Date),
                  upgraded(u"CardPrintUser"_s, T::Int32),
              },
              {
                  {u"Order_OrderDate"_s, {u"OrderDate"_s}},
                  {u"Order_CstmrOrderNum"_s, {u"CstmrOrderNum"_s}},
                  {u"Order_InvNum"_s, {u"InvNum"_s}},
                  {u"Order_CstmrKey"_s, {u"CstmrKey"_s}},
                  // The order search's text patterns ("contains" included) without reading every order.
                  trigramIndex(u"Order_CstmrName_Trgm"_s, u"CstmrName"_s),
                  trigramIndex(u"Order_SiteName_Trgm"_s, u"SiteName"_s),
                  trigramIndex(u"Order_SiteCity_Trgm"_s, u"SiteCity"_s),
                  trigramIndex(u"Order_SiteAddrs_Trgm"_s, u"SiteAddrs"_s),
                  trigramIndex(u"Order_SiteManName_Trgm"_s, u"SiteManName"_s),
                  trigramIndex(u"Order_SitePhone_Trgm"_s, u"SitePhone"_s),
              }});

    t.append({u"OrderItems"_s,
              {
                  f(u"OrderNum"_s, T::Int64),
                  f(u"ItemKey"_s, T::Int32),
                  f(u"Length"_s, T::Double),
                  f(u"Amount"_s, T::Double),
                  f(u"ShapeNum"_s, T::Int16),
                  f(u"Diameter"_s, T::UInt16),
                  f(u"ShapeInfo"_s, T::Memo),
                  f(u"Weight"_s, T::Double),
                  f(u"ShapeType"_s, T::Text, 2),
                  f(u"PackgNum"_s, T::Int16),
                  f(u"ItemsMemo"_s, T::Text, 16),
                  f(u"LineNum"_s, T::Boolean),
                  f(u"ItemType"_s, T::Char, 1),
                  f(u"MultiShape"_s, T::Int16),
                  f(u"ItemWeight"_s, T::Double),
                  f(u"InvNum"_s, T::Int64),
                  f(u"CanWeightBlns"_s, T::Int16),
                  f(u"WKey"_s, T::Int64),
                  key(u"OrdrItemsKey"_s, T::Auto64),
                  upgraded(u"cFlag"_s, T::Int16),
                  upgraded(u"WReady"_s, T::Double),
                  upgraded(u"WorkerNum"_s, T::Int32),
                  upgraded(u"CartColor"_s, T::Int16),
                  upgraded(u"ItemCode"_s, T::Text, 8),
                  upgraded(u"RealWeight"_s, T::Double),
              },
              {
                  // An order's lines in their order, without a sort.
                  {u"OrderItems_OrderNum"_s, {u"OrderNum"_s, u"OrdrItemsKey"_s}},
                  {u"OrderItems_PackgNum"_s, {u"PackgNum"_s}},
                  {u"OrderItems_WKey"_s, {u"WKey"_s}},
                  // Covers the ordered weight per item (stock balance) without touching the rows.
                  {u"OrderItems_ItemWeight"_s, {u"ItemKey"_s, u"Weight"_s}},
                  // Covers the loaded / closed weight of an order (the order search's sums).
                  {u"OrderItems_Closing"_s, {u"OrderNum"_s, u"WKey"_s, u"cFlag"_s, u"Weight"_s}},
                  // The same sums from an index a tenth of the size, which stays in the cache.
                  sumIndex(u"OrderItems_Loaded"_s, u"WKey"_s, u"WKey > 0"_s),
                  sumIndex(u"OrderItems_Closed"_s, u"cFlag"_s, u"cFlag = 4"_s),
              }});

    t.append({u"Procurement"_s,
              {
                  key(u"PrcrmntKey"_s, T::Auto32),
                  f(u"PrcrmntDate"_s, T::Date),
                  f(u"PrcrmntSpakNum"_s, T::Int32),
                  f(u"PrcrmntSpakName"_s, T::Text, 20),
                  f(u"PrcrmntInNum"_s, T::Int32),
                  f(u"PrcrmntInDate"_s, T::Date),
                  f(u"PrcrmntMemo"_s, T::Memo),
              },
              {}});

    t.append({u"PrcrmnItems"_s,
              {
                  key(u"prId"_s, T::Auto32),
                  f(u"prPrcurmntNum"_s, T::Int32),
                  f(u"prItemCode"_s, T::Int32),
                  f(u"prAmount"_s, T::Double),
              },
              {
                  {u"PrcrmnItems_Doc"_s, {u"prPrcurmntNum"_s}},
                  {u"PrcrmnItems_ItemAmount"_s, {u"prItemCode"_s, u"prAmount"_s}},
              }});

    t.append({u"WeighingTbl"_s,
              {
                  key(u"WKey"_s, T::Auto64),
                  f(u"WDate"_s, T::Date),
                  upgraded(u"WorkerNum"_s, T::Int32),
              },
              {}});

    // Kept offcuts of cut bars, offered to later cutting plans. The order a row came from is a plain
    // number: it stays readable after the order is archived or removed.
    t.append({u"Remnants"_s,
              {
                  key(u"RemnantKey"_s, T::Auto64),
                  f(u"ItemKey"_s, T::Int32),
                  f(u"RemLength"_s, T::Int32),
                  f(u"RemCount"_s, T::Int32),
                  f(u"FromOrder"_s, T::Int64),
                  f(u"RemDate"_s, T::Date),
              },
              {{u"Remnants_Item"_s, {u"ItemKey"_s, u"RemLength"_s}}},
              true});

    // Customers' bar schedules: which header holds which field, per customer under a name, and what
    // each shape code of a schedule is in the catalogue.
    QList<FieldDef> mapFields{key(u"MapKey"_s, T::Auto64), f(u"MapName"_s, T::Text, 40),
                              f(u"CstmrKey"_s, T::Int64), f(u"Unit"_s, T::Int16)};
    for (const auto &column :
         {u"ColMark"_s, u"ColDiam"_s, u"ColCode"_s, u"ColA"_s, u"ColB"_s, u"ColC"_s, u"ColD"_s, u"ColE"_s,
          u"ColR"_s, u"ColMembers"_s, u"ColEach"_s, u"ColTotal"_s, u"ColLength"_s})
        mapFields.append(f(column, T::Text, 60));
    t.append(
        {u"ScheduleMaps"_s, mapFields, {{u"ScheduleMaps_Customer"_s, {u"CstmrKey"_s, u"MapName"_s}}}, true});
    t.append({u"ScheduleCodes"_s,
              {
                  FieldDef{u"SchedCode"_s, T::Text, 8, true},
                  f(u"ShapeNum"_s, T::Int32),
                  f(u"RibDims"_s, T::Text, 40),
              },
              {},
              true});

    // The shop floor's stations in route order. A straight bar passes only those marked for all lines;
    // a bent one passes every station.
    t.append({u"Stations"_s,
              {
                  key(u"StationKey"_s, T::Auto32),
                  f(u"StationName"_s, T::Text, 20),
                  f(u"RouteOrder"_s, T::Int16),
                  f(u"AllLines"_s, T::Int16),
              },
              {},
              true});

    // Every accepted scan of a ticket: the line, its order (a plain number, so the scans go to the
    // archive with the order), the station by name, the worker, the time (ms since the epoch, UTC) and
    // how many pieces it counted. ScanTotal is the station's running count for the line after this
    // scan: the unique index refuses a second scan that would count the same pieces, whatever the
    // number of workstations writing at once.
    t.append({u"ScanLog"_s,
              {
                  key(u"ScanKey"_s, T::Auto64),
                  f(u"OrdrItemsKey"_s, T::Int64),
                  f(u"OrderNum"_s, T::Int64),
                  f(u"Station"_s, T::Text, 20),
                  f(u"UKey"_s, T::Int64),
                  f(u"ScanTime"_s, T::Int64),
                  f(u"ScanCount"_s, T::Int32),
                  f(u"ScanTotal"_s, T::Int32),
              },
              {
                  IndexDef{u"ScanLog_Line"_s,
                           {u"OrdrItemsKey"_s, u"Station"_s, u"ScanTotal"_s},
                           {},
                           IndexKind::Ordered,
                           false,
                           false,
                           true},
                  // The last scan of an order without reading its other scans.
                  {u"ScanLog_Order"_s, {u"OrderNum"_s, u"ScanTime"_s}},
              },
              true});

    t.append({u"info"_s,
              {
                  f(u"InterfaceLang"_s, T::Text, 20),
                  f(u"MLHost"_s, T::Text, 50),
                  f(u"MLLogin"_s, T::Text, 50),
                  f(u"MLPass"_s, T::Memo),
                  f(u"MLFrom"_s, T::Text, 50),
                  f(u"MLPort"_s, T::Int16),
                  f(u"EMailSign"_s, T::Memo),
                  f(u"ShklDlr"_s, T::Currency),
              },
              {}});
    return t;
}

QString quotedColumn(const QString &name)
{
    // "Length" is a reserved word; it is written quoted everywhere.
    return name == u"Length" ? u"\"Length\""_s : name;
}

} // namespace

const FieldDef *TableDef::field(const QString &fieldName) const
{
    for (const auto &fd : fields) {
        if (fd.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &fd;
    }
    return nullptr;
}

QString TableDef::sqlName() const
{
    return name == u"Order" ? u"\"Order\""_s : name;
}

const QList<TableDef> &Schema::tables()
{
    static const QList<TableDef> all = buildTables();
    return all;
}

const TableDef &Schema::table(const QString &name)
{
    for (const auto &t : tables()) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    }
    throw DbError(ErrorKind::General, u"No table named "_s + name);
}

QList<TableDef> Schema::archiveTables()
{
    return {table(u"Order"_s), table(u"OrderItems"_s), table(u"ScanLog"_s)};
}

int Schema::width(const QString &tableName, const QString &fieldName)
{
    const FieldDef *fd = table(tableName).field(fieldName);
    return fd ? fd->width : 0;
}

QString Schema::columnSql(const FieldDef &fd, Engine engine, Layout layout)
{
    const bool pg = engine == Engine::Postgres;
    const int width = (layout == Layout::BeforeUpgrade && fd.legacyWidth > 0) ? fd.legacyWidth : fd.width;
    const FieldType fieldType =
        layout == Layout::BeforeUpgrade && fd.legacyNumber ? *fd.legacyNumber : fd.type;
    QString type;
    switch (fieldType) {
    case T::Int16:
        type = pg ? u"SMALLINT"_s : u"INTEGER"_s;
        break;
    case T::UInt16:
    case T::Int32:
        type = u"INTEGER"_s;
        break;
    case T::Int64:
        type = pg ? u"BIGINT"_s : u"INTEGER"_s;
        break;
    case T::Auto32:
        // AUTOINCREMENT (SQLite) and sequences (PostgreSQL) never hand out a key twice.
        type = pg ? u"SERIAL PRIMARY KEY"_s : u"INTEGER PRIMARY KEY AUTOINCREMENT"_s;
        break;
    case T::Auto64:
        type = pg ? u"BIGSERIAL PRIMARY KEY"_s : u"INTEGER PRIMARY KEY AUTOINCREMENT"_s;
        break;
    case T::Double:
        type = pg ? u"DOUBLE PRECISION"_s : u"DOUBLE"_s;
        break;
    case T::Currency:
        type = u"NUMERIC(19,4)"_s;
        break;
    case T::Date:
        type = u"DATE"_s;
        break;
    case T::Boolean:
        type = u"BOOLEAN"_s;
        break;
    case T::Text:
        type = u"VARCHAR(%1)"_s.arg(width);
        break;
    case T::Char:
        // CHAR(n) pads with blanks on PostgreSQL; the program keeps the text as typed on both.
        type = pg ? u"VARCHAR(%1)"_s.arg(width) : u"CHAR(%1)"_s.arg(width);
        break;
    case T::Memo:
        type = u"TEXT"_s;
        break;
    }
    QString sql = quotedColumn(fd.name) + u' ' + type;
    if (fd.primaryKey && fd.type != T::Auto32 && fd.type != T::Auto64)
        sql += u" PRIMARY KEY"_s;
    return sql;
}

bool Schema::hasIndex(const TableDef &t, const IndexDef &ix, Engine engine, Layout layout)
{
    if (engine == Engine::SqlCipher && (ix.postgresOnly || ix.kind == IndexKind::Trigram))
        return false;
    if (layout == Layout::Current)
        return true;
    // An index over a column the upgrade adds, or one defined later, comes with the upgrade.
    const bool overAddedColumn = std::any_of(ix.columns.begin(), ix.columns.end(), [&](const QString &col) {
        const FieldDef *f = t.field(col);
        return f && f->addedByUpgrade;
    });
    return !ix.addedLater && !overAddedColumn;
}

QString Schema::indexStatement(const TableDef &t, const IndexDef &ix, const QString &trigramOps)
{
    QStringList c;
    for (const auto &col : ix.columns)
        c << (ix.kind == IndexKind::Trigram ? quotedColumn(col) + u' ' + trigramOps : quotedColumn(col));
    QString sql = (ix.unique ? u"CREATE UNIQUE INDEX "_s : u"CREATE INDEX "_s) + ix.name + u" ON "_s +
                  t.sqlName() + (ix.kind == IndexKind::Trigram ? u" USING gin"_s : QString()) + u" ("_s +
                  c.join(u", "_s) + u')';
    if (!ix.where.isEmpty())
        sql += u" WHERE "_s + ix.where;
    return sql;
}

QStringList Schema::createStatements(const TableDef &t, Engine engine, Layout layout)
{
    QStringList cols;
    for (const auto &fd : t.fields) {
        if (layout == Layout::BeforeUpgrade && fd.addedByUpgrade)
            continue;
        cols << columnSql(fd, engine, layout);
    }
    QStringList out;
    out << u"CREATE TABLE "_s + t.sqlName() + u" (\n  "_s + cols.join(u",\n  "_s) + u"\n)"_s;
    for (const auto &ix : t.indexes) {
        if (ix.kind == IndexKind::Ordered && hasIndex(t, ix, engine, layout))
            out << indexStatement(t, ix);
    }
    return out;
}

} // namespace db
