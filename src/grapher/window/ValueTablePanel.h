#pragma once
// 列表: the value table of the typed function, as in 列表—描点—连线. A small
// window beside the grapher with the boxes 起点 and 步长 and a two-column
// table x | y from 起点 by 步长 up to the domain's end. Its points are what
// the grapher marks on the curve while the table is open. Ctrl+C in the
// table copies every row as tab-separated text for a spreadsheet.

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include "formula/ValueTable.h"

#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace molan::grapher {

class ValueTablePanel final : public QWidget {
    Q_OBJECT
public:
    explicit ValueTablePanel(QWidget* grapher);

    // Shows the panel with 起点 at the domain's start and 步长 1.
    void openFor(const QString& typed, double domainStart, double domainEnd);
    // The function or the domain changed: the rows follow while the panel is open.
    void follow(const QString& typed, double domainEnd);

    // The rows with a value, as (x, y).
    const QList<QPointF>& points() const { return points_; }

signals:
    void pointsChanged();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void placeBesideGrapher();
    void refresh();
    void showRows();
    void copyRows() const;
    void say(const QString& message);

    QLineEdit* start_;
    QLineEdit* step_;
    QLabel* status_;
    QTableWidget* table_;
    std::vector<formula::TableRow> rows_;
    QString typed_;
    double domainEnd_ = 0.0;
    QList<QPointF> points_;
};

}  // namespace molan::grapher
