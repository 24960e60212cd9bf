#pragma once
// A small bar chart: one data set of a few labelled points, a value axis with a title,
// bars drawn from 0. Setting a point repaints at once, as the window's steps expect.
#include <QStringList>
#include <QWidget>
#include <vector>

namespace zv::reactions {

class BarChart : public QWidget {
    Q_OBJECT
public:
    BarChart(const QStringList& labels, const QString& axisTitle, QWidget* parent = nullptr);
    void clearData();                 // every point back to 0
    void setPoint(int index, double value);  // index from 1, as the points are numbered
    double point(int index) const { return m_values.at(static_cast<size_t>(index - 1)); }
    int points() const { return static_cast<int>(m_values.size()); }
    QStringList labels() const { return m_labels; }
    QString axisTitle() const { return m_title; }
    // The top of the value axis: a round step above the largest point (at least 10).
    double axisMax() const;
    // Where point i's label is written (i from 1): its share of the width below the bars,
    // less a gap on each side, so that neighbouring labels never run together; a label
    // wider than that wraps onto a second line.
    QRect labelArea(int index) const;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QRect plotArea() const;
    QStringList m_labels;
    QString m_title;
    std::vector<double> m_values;
};

} // namespace zv::reactions
