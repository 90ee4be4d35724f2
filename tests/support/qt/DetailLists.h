#pragma once

#include "locale/CodePage.h"
#include "qt/winapi/ListViewControl.h"
#include "statement/Model.h"
#include "statement/StatementReader.h"
#include "tests/support/StatementLines.h"
#include "tests/support/Text.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> ColumnTexts(const qt::winapi::ListView& list, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list.ItemCount(); ++row)
        texts.push_back(list.ItemText(row, column - 1).toStdString());
    return texts;
}

inline int ColumnOf(const qt::winapi::ListView& list, const QString& header)
{
    for (int column = 0; column < list.model()->columnCount(); ++column)
        if (list.model()->headerData(column, Qt::Horizontal).toString() == header)
            return column + 1;
    ADD_FAILURE() << "no column " << header.toStdString();
    return 1;
}

// Clicks the middle of a column's header, as a user does; the window must be shown.
inline void ClickHeader(qt::winapi::ListView& list, int column)
{
    QHeaderView* header = list.header();
    const int section = column - 1;
    const QPoint centre(
        header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}
