#pragma once

#include "report/Report.h"

#include <QCoreApplication>

namespace report {

// A generated report that uses every kind of band and element, in Hebrew and English, so the engine
// can be looked at on its own (bendwright-cli report-demo) and tested.
class DemoReport final
{
    Q_DECLARE_TR_FUNCTIONS(DemoReport)

public:
    explicit DemoReport(int rows = 60);
    Q_DISABLE_COPY_MOVE(DemoReport)

    Report &report() { return m_report; }

    struct Row
    {
        int group;
        QString english;
        QString hebrew;
        double length;
        int bends;
        QString remark;
    };
    const std::vector<Row> &rows() const { return m_rows; }

private:
    void build();

    Report m_report;
    std::vector<Row> m_rows;
    int m_current = 0;
    double m_groupTotal = 0;
    double m_total = 0;
};

} // namespace report
