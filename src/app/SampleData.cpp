#include "app/SampleData.h"

#include "base/SharedRoutines.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "shapes/StarterCatalogue.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace app {

namespace {

const QStringList &companyNames()
{
    static const QStringList n = {
        u"אלון בנייה בע\"מ"_s,  u"ש. כהן קבלנים"_s,     u"גשר הצפון"_s,        u"אבן דרך יזמות"_s,
        u"מגדלי השרון"_s,       u"י.ד. עבודות בטון"_s,   u"נוף הגליל בנייה"_s,   u"ברזל ובטון לוי"_s,
        u"דרום הנדסה אזרחית"_s,  u"חברת בניין הכרמל"_s,   u"עמית תשתיות"_s,       u"שלמה אחים קבלנות"_s,
        u"Atlas Construction"_s, u"Jaber Building Co."_s, u"مؤسسة النور للبناء"_s, u"شركة الجليل للمقاولات"_s,
    };
    return n;
}

const QStringList &cities()
{
    static const QStringList c = {u"תל אביב"_s, u"חיפה"_s,    u"ירושלים"_s, u"באר שבע"_s, u"נתניה"_s,
                                  u"הרצליה"_s,  u"אשדוד"_s,   u"נצרת"_s,    u"עפולה"_s,   u"רעננה"_s,
                                  u"כרמיאל"_s,  u"פתח תקווה"_s};
    return c;
}

const QStringList &people()
{
    static const QStringList p = {u"משה לוי"_s,   u"דוד כהן"_s,   u"יוסי מזרחי"_s, u"אבי פרץ"_s,
                                  u"רונית ביטון"_s, u"חאלד עודה"_s, u"סמיר נסר"_s,  u"John Miller"_s};
    return p;
}

const QStringList &streets()
{
    static const QStringList s = {u"הרצל"_s, u"ויצמן"_s, u"בן גוריון"_s, u"העצמאות"_s, u"הנביאים"_s,
                                  u"התעשייה"_s, u"המלאכה"_s, u"הברזל"_s};
    return s;
}

const int StandardDiameters[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};

QString siteLine(const QString &name, const QString &addrs, const QString &city, const QString &man,
                 const QString &phone)
{
    return base::PadField(name, 20) + base::PadField(addrs, 30) + base::PadField(city, 20) + base::PadField(man, 20) + base::PadField(phone, 30);
}

} // namespace

double SampleData::barWeightPerMetre(int d)
{
    return 7850.0 * M_PI * (d / 1000.0) * (d / 1000.0) / 4.0;
}

SampleData::Size SampleData::demoSize()
{
    return Size{};
}

SampleData::Size SampleData::largeShopSize()
{
    Size s;
    s.customers = 3000;
    s.suppliers = 40;
    s.extraItems = 400 - 12;
    s.shapes = 1000;
    s.purchaseLines = 20000;
    s.orders = 200000;
    s.minLines = 2;
    s.maxLines = 22; // about 12 lines an order
    return s;
}

void SampleData::fill(db::Database &db, const Size &size, quint32 seed, const std::function<void(int)> &progress)
{
    QRandomGenerator rng(seed);
    auto pick = [&rng](const QStringList &list) { return list.at(int(rng.bounded(quint32(list.size())))); };
    const QDate today = QDate::currentDate();

    // Customers with sites, suppliers.
    {
        db::Transaction tx(db);
        for (const char *table : {"Accounts", "Spaks"}) {
            const bool customers = qstrcmp(table, "Accounts") == 0;
            const int count = customers ? size.customers : size.suppliers;
            db::Query q(db, u"INSERT INTO "_s + QString::fromLatin1(table)
                                + u" (AcKey, AcName, AcPhone, AcCelPhone, AcFax, AcAddrs, AcCity, AcCityCode, "
                                  "AcEMail, AcConctMane, AcMemo, SiteListInfo) VALUES (:key, :name, :phone, :cel, "
                                  ":fax, :addrs, :city, :code, :mail, :man, :memo, :sites)"_s);
            for (int i = 1; i <= count; ++i) {
                QString name = pick(companyNames());
                if (i > companyNames().size())
                    name = base::PadField(name, 24).trimmed() + u' ' + QString::number(i);
                QStringList sites;
                if (customers) {
                    const int n = 1 + int(rng.bounded(4));
                    for (int k = 0; k < n; ++k) {
                        sites << siteLine(u"אתר "_s + pick(cities()) + u' ' + QString::number(k + 1),
                                          pick(streets()) + u' ' + QString::number(1 + rng.bounded(120)),
                                          pick(cities()), pick(people()),
                                          u"05"_s + QString::number(rng.bounded(10)) + u'-'
                                              + QString::number(1000000 + rng.bounded(8999999)));
                    }
                }
                q.bind(u"key"_s, qint64(customers ? 1000 + i : 500 + i))
                    .bind(u"name"_s, name.left(30))
                    .bind(u"phone"_s, qint64(30000000 + rng.bounded(69999999)))
                    .bind(u"cel"_s, qint64(500000000 + rng.bounded(99999999)))
                    .bind(u"fax"_s, qint64(30000000 + rng.bounded(69999999)))
                    .bind(u"addrs"_s, QString(pick(streets()) + u' ' + QString::number(1 + rng.bounded(200))))
                    .bind(u"city"_s, pick(cities()).left(16))
                    .bind(u"code"_s, int(1000000 + rng.bounded(8999999)))
                    .bind(u"mail"_s, QString(u"office"_s + QString::number(i) + u"@example.com"_s).left(customers ? 20 : 40))
                    .bind(u"man"_s, pick(people()))
                    .bind(u"memo"_s, QString())
                    .bind(u"sites"_s, base::SaveLinesToMemo(sites))
                    .exec();
            }
        }
        tx.commit();
    }

    // Items: the standard bars, then further catalogue entries.
    QList<int> itemCodes;
    QHash<int, QPair<int, double>> itemData; // code -> diameter, weight per metre
    {
        db::Transaction tx(db);
        db::Query q(db, u"INSERT INTO Items (ICode, IName, IWeight, IAmount, Price, Diameter, ItemType) "
                        "VALUES (:code, :name, :w, 0, '', :d, :t)"_s);
        int code = 100;
        for (int d : StandardDiameters) {
            const double w = std::round(barWeightPerMetre(d) * 1000.0) / 1000.0;
            q.bind(u"code"_s, code).bind(u"name"_s, u"ברזל מצולע %1 מ\"מ"_s.arg(d)).bind(u"w"_s, w)
                .bind(u"d"_s, d).bind(u"t"_s, u"ע"_s).exec();
            itemCodes << code;
            itemData.insert(code, {d, w});
            code += 1;
        }
        for (int i = 0; i < size.extraItems; ++i) {
            const int d = StandardDiameters[rng.bounded(12)];
            const double w = std::round(barWeightPerMetre(d) * 1000.0) / 1000.0;
            const QString kind = (i % 5 == 0) ? u"חלק"_s : u"מצולע"_s;
            q.bind(u"code"_s, ++code + 100).bind(u"name"_s, (u"%1 %2 מ\"מ #%3"_s.arg(kind).arg(d).arg(i)).left(20))
                .bind(u"w"_s, w).bind(u"d"_s, d).bind(u"t"_s, i % 7 == 0 ? u"מ"_s : u"ע"_s).exec();
            itemCodes << code + 100;
            itemData.insert(code + 100, {d, w});
        }
        tx.commit();
    }

    // Shapes: the starter set is in place; larger catalogues repeat it under new codes.
    const auto starter = shapes::starterCatalogue();
    QList<shapes::CatalogueShape> shapePool = starter;
    {
        int existing = int(starter.size()) - 1;
        if (size.shapes > existing) {
            db::Transaction tx(db);
            db::Query q(db, u"INSERT INTO Shapes (Code, Type, LinesInfo) VALUES (:code, '', :text)"_s);
            int code = 1000;
            for (int i = existing; i < size.shapes; ++i) {
                const auto &src = starter.size() > 1 ? starter.at(1 + i % (starter.size() - 1)) : starter.first();
                q.bind(u"code"_s, code).bind(u"text"_s, src.text).exec();
                shapePool << shapes::CatalogueShape{code, src.text};
                ++code;
            }
            tx.commit();
        }
    }

    // Purchases: documents of about four lines each.
    {
        db::Transaction tx(db);
        db::Query doc(db, u"INSERT INTO Procurement (PrcrmntDate, PrcrmntSpakNum, PrcrmntSpakName, PrcrmntInNum, "
                          "PrcrmntInDate, PrcrmntMemo) VALUES (:date, :spak, :name, :innum, :indate, '')"_s);
        db::Query line(db, u"INSERT INTO PrcrmnItems (prPrcurmntNum, prItemCode, prAmount) VALUES (:doc, :item, :amount)"_s);
        int written = 0;
        while (written < size.purchaseLines) {
            const QDate d = today.addDays(-int(rng.bounded(720)));
            const int spak = 501 + int(rng.bounded(quint32(qMax(1, size.suppliers))));
            doc.bind(u"date"_s, d).bind(u"spak"_s, spak).bind(u"name"_s, u"ספק %1"_s.arg(spak))
                .bind(u"innum"_s, int(rng.bounded(100000))).bind(u"indate"_s, d.addDays(3)).exec();
            const qint64 docKey = db.lastInsertId();
            const int n = qMin(size.purchaseLines - written, 2 + int(rng.bounded(5)));
            for (int k = 0; k < n; ++k) {
                line.bind(u"doc"_s, docKey).bind(u"item"_s, itemCodes.at(int(rng.bounded(quint32(itemCodes.size())))))
                    .bind(u"amount"_s, double(1000 + rng.bounded(20000)) + 0.5 * rng.bounded(2)).exec();
            }
            written += n;
        }
        tx.commit();
    }

    // Orders with lines, in batches so that memory and the journal stay small.
    const int batch = 5000;
    const QString straight = shapes::straightBarText();
    db::Query order(db, u"INSERT INTO \"Order\" (OrderDate, CstmrKey, CstmrName, CstmrOrderNum, CstmrOrderName, "
                        "SiteNum, SiteName, SiteAddrs, SiteCity, SiteManName, SitePhone, OrderSupplyDate, "
                        "CstmrSupplyDate, ColorNum, TotalWeight, OrderMemo, InvNum, WorkerNum, CardPrintDate, "
                        "CardPrintUser) VALUES (:date, :cst, :cname, :cnum, :cordname, :site, :sname, :saddr, "
                        ":scity, :sman, :sphone, :supply, :csupply, :color, 0, :memo, -1, 1, NULL, 0)"_s);
    db::Query line(db, u"INSERT INTO OrderItems (OrderNum, ItemKey, \"Length\", Amount, ShapeNum, Diameter, ShapeInfo, "
                       "Weight, ShapeType, PackgNum, ItemsMemo, LineNum, ItemType, MultiShape, ItemWeight, InvNum, "
                       "CanWeightBlns, WKey, cFlag, WReady, WorkerNum, CartColor, ItemCode, RealWeight) VALUES "
                       "(:order, :item, :len, :amount, :shape, :d, :info, :weight, :stype, :pack, :memo, :ln, :itype, "
                       "1, :iw, -1, 1, -1, :flag, 0, 1, :cc, '', 0)"_s);
    db::Query total(db, u"UPDATE \"Order\" SET TotalWeight = :w WHERE OrderKey = :k"_s);
    for (int start = 0; start < size.orders; start += batch) {
        db::Transaction tx(db);
        const int end = qMin(size.orders, start + batch);
        for (int o = start; o < end; ++o) {
            const int cst = 1001 + int(rng.bounded(quint32(qMax(1, size.customers))));
            const QDate d = today.addDays(-int(rng.bounded(1500)) * (size.orders > 1000 ? 1 : 0)
                                          - int(rng.bounded(90)));
            order.bind(u"date"_s, d).bind(u"cst"_s, cst).bind(u"cname"_s, pick(companyNames()).left(30))
                .bind(u"cnum"_s, qint64(rng.bounded(900000)))
                .bind(u"cordname"_s, pick(people()))
                .bind(u"site"_s, 1)
                .bind(u"sname"_s, QString(u"אתר "_s + pick(cities())).left(20))
                .bind(u"saddr"_s, QString(pick(streets()) + u' ' + QString::number(1 + rng.bounded(99))))
                .bind(u"scity"_s, pick(cities()))
                .bind(u"sman"_s, pick(people()))
                .bind(u"sphone"_s, QString(u"052-"_s + QString::number(1000000 + rng.bounded(8999999))))
                .bind(u"supply"_s, d.addDays(7))
                .bind(u"csupply"_s, d.addDays(5))
                .bind(u"color"_s, int(rng.bounded(10)))
                .bind(u"memo"_s, QString())
                .exec();
            const qint64 key = db.lastInsertId();
            const int lines = size.minLines + int(rng.bounded(quint32(size.maxLines - size.minLines + 1)));
            double sum = 0;
            for (int k = 0; k < lines; ++k) {
                const int item = itemCodes.at(int(rng.bounded(quint32(itemCodes.size()))));
                const auto [diameter, iw] = itemData.value(item);
                const bool bent = rng.bounded(3) != 0 && shapePool.size() > 1;
                const auto &shape = bent ? shapePool.at(1 + int(rng.bounded(quint32(shapePool.size() - 1))))
                                         : shapePool.first();
                const double length = (50 + rng.bounded(1150)) / 100.0;
                const double amount = 1 + rng.bounded(80);
                const double weight = std::round(length * amount * iw * 100.0) / 100.0;
                sum += weight;
                line.bind(u"order"_s, key).bind(u"item"_s, item).bind(u"len"_s, length).bind(u"amount"_s, amount)
                    .bind(u"shape"_s, shape.code).bind(u"d"_s, diameter)
                    .bind(u"info"_s, bent ? shape.text : straight)
                    .bind(u"weight"_s, weight)
                    .bind(u"stype"_s, bent ? u"כ"_s : u"י"_s)
                    .bind(u"pack"_s, 1 + k / 5)
                    .bind(u"memo"_s, QString())
                    .bind(u"ln"_s, false)
                    .bind(u"itype"_s, u"ע"_s)
                    .bind(u"iw"_s, iw)
                    .bind(u"flag"_s, int(rng.bounded(5)))
                    .bind(u"cc"_s, int(rng.bounded(10)))
                    .exec();
            }
            total.bind(u"w"_s, std::nearbyint(sum)).bind(u"k"_s, key).exec();
        }
        tx.commit();
        if (progress)
            progress(end);
    }
    // PostgreSQL answers the per-item sums from the covering indexes only after a VACUUM.
    if (db.engine() == db::Engine::Postgres)
        db.compact();
    else
        db.analyze();
}

} // namespace app
