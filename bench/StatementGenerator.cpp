#include "bench/StatementGenerator.h"

#include "locale/CodePage.h"
#include "statement/DateTime.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace bench {
namespace {

struct Area {
    std::u16string_view name;
    std::u16string_view prefix; // area code and the start of the exchange
    std::u16string_view kind;
    int yen;
    int unitSeconds;
};

constexpr std::array kAreas = {
    Area{u"東京", u"03-0", u"市内", 10, 180},
    Area{u"八王子", u"042-0", u"県内", 20, 60},
    Area{u"大阪", u"06-0", u"県外", 40, 45},
    Area{u"札幌", u"011-0", u"県外", 40, 45},
    Area{u"那覇", u"098-0", u"県外", 40, 45},
    Area{u"名古屋", u"052-0", u"県外", 40, 45},
    Area{u"福岡", u"092-0", u"県外", 40, 45},
    Area{u"携帯電話", u"090-0", u"携帯", 40, 60},
    Area{u"横浜", u"045-0", u"県外", 40, 45},
    Area{u"立川", u"042-0", u"県内", 20, 60},
};

constexpr std::u16string_view kTelNum = u"03-0142-7788";
constexpr std::u16string_view kDupId = u"mrw0142a";

// A small deterministic generator, so that every run reads the same file.
class Random {
public:
    std::uint32_t Below(std::uint32_t bound)
    {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(state_ >> 33) % bound;
    }

private:
    std::uint64_t state_ = 2003;
};

class Writer {
public:
    void Field(std::u16string_view text)
    {
        if (!lineStart_)
            text_ += u',';
        text_ += text;
        lineStart_ = false;
    }
    void Number(std::int64_t value) { Field(Digits(value)); }
    void EndLine()
    {
        text_ += u"\r\n";
        lineStart_ = true;
    }
    void Fields(std::initializer_list<std::u16string_view> fields)
    {
        for (const auto field : fields)
            Field(field);
    }
    void Line(std::initializer_list<std::u16string_view> fields)
    {
        Fields(fields);
        EndLine();
    }
    void Date(statement::DateTime t)
    {
        std::u16string text = Digits(t.Year()) + u'/' + TwoDigits(t.Month()) + u'/' + TwoDigits(t.Day());
        Field(text);
    }
    void Time(statement::DateTime t)
    {
        Field(TwoDigits(t.Hour()) + u':' + TwoDigits(t.Minute()) + u':' + TwoDigits(t.Second()));
    }
    void MinutesSeconds(int seconds) { Field(Digits(seconds / 60) + u':' + TwoDigits(seconds % 60)); }
    void HoursMinutesSeconds(std::int64_t seconds)
    {
        Field(Digits(seconds / 3600) + u':' + TwoDigits(static_cast<int>(seconds / 60 % 60)) + u':'
            + TwoDigits(static_cast<int>(seconds % 60)));
    }
    void MadeUpNumber(std::u16string_view prefix, Random& random)
    {
        // Area code and exchange take six digits together, a mobile exchange four.
        const std::size_t dash = prefix.find(u'-');
        const std::size_t exchangeLength = prefix.substr(0, dash) == u"090" ? 4 : 6 - dash;
        std::u16string number(prefix);
        while (number.size() < dash + 1 + exchangeLength)
            number += static_cast<char16_t>(u'0' + random.Below(10));
        number += u'-';
        for (int i = 0; i < 4; ++i)
            number += static_cast<char16_t>(u'0' + random.Below(10));
        Field(number);
    }

    std::string Bytes() const { return locale::cp932::Encode(text_); }

private:
    static std::u16string Digits(std::int64_t value)
    {
        std::u16string digits;
        do {
            digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
            value /= 10;
        } while (value > 0);
        return digits;
    }
    static std::u16string TwoDigits(int value)
    {
        std::u16string digits = Digits(value);
        // An insert rather than u"0" + digits: GCC 12 at -O3 takes the
        // concatenation for an overlapping copy and warns falsely (-Wrestrict).
        if (value < 10)
            digits.insert(digits.begin(), u'0');
        return digits;
    }

    std::u16string text_;
    bool lineStart_ = true;
};

struct Row {
    statement::DateTime start;
    int seconds;
    int charge;
    const Area* area;
};

} // namespace

std::string GenerateStatement(int calls, int connections)
{
    const statement::DateTime first = statement::DateTime::FromCivil(2003, 4, 1, 0, 0, 0);
    constexpr std::int64_t kMonth = 30 * 86400;
    Random random;

    // Rows in time order across the month, so that the file reads as a real one.
    const auto makeRows = [&](int count, bool calling) {
        std::vector<Row> rows;
        rows.reserve(static_cast<std::size_t>(count));
        const std::int64_t step = count > 0 ? kMonth / count : 0;
        for (int i = 0; i < count; ++i) {
            const Area& area = kAreas[random.Below(kAreas.size())];
            const int seconds
                = calling ? 5 + static_cast<int>(random.Below(900)) : 300 + static_cast<int>(random.Below(5100));
            const int yen = calling ? area.yen : 10;
            const int unit = calling ? area.unitSeconds : 180;
            const statement::DateTime start{
                first.seconds + i * step + random.Below(static_cast<std::uint32_t>(step + 1))};
            rows.push_back({start, seconds, yen * ((seconds + unit - 1) / unit), &area});
        }
        return rows;
    };
    const std::vector<Row> callRows = makeRows(calls, true);
    const std::vector<Row> connectionRows = makeRows(connections, false);
    const auto totals = [](const std::vector<Row>& rows, std::int64_t& seconds, std::int64_t& charge) {
        seconds = charge = 0;
        for (const Row& row : rows) {
            seconds += row.seconds;
            charge += row.charge;
        }
    };
    std::int64_t callSeconds, callCharge, connectionSeconds, connectionCharge;
    totals(callRows, callSeconds, callCharge);
    totals(connectionRows, connectionSeconds, connectionCharge);

    Writer out;
    out.Line({u"種別", u"項目", u"内容", u"備考", u"期間"});
    out.Line({u"01", u"ご利用明細", kTelNum, u"住宅用", u"2003/04/01～2003/04/30"});
    out.Fields({u"02", u"ご請求金額（税抜）"});
    out.Number(callCharge + connectionCharge);
    out.EndLine();
    out.Line({u"03", u"サービス別内訳"});

    out.Fields({u"10", u"電話サービス"});
    out.Number(calls);
    out.HoursMinutesSeconds(callSeconds);
    out.Number(callCharge);
    out.EndLine();
    out.Line({u"11", u"電話番号", u"通話開始日", u"通話開始時刻", u"通話先電話番号", u"通話先地域名", u"通話時間",
        u"通話料金", u"通話区分"});
    for (const Row& row : callRows) {
        out.Field(u"12");
        out.Field(kTelNum);
        out.Date(row.start);
        out.Time(row.start);
        out.MadeUpNumber(row.area->prefix, random);
        out.Field(row.area->name);
        out.MinutesSeconds(row.seconds);
        out.Number(row.charge);
        out.Field(row.area->kind);
        out.EndLine();
    }

    out.Fields({u"20", u"ダイヤルアップ接続サービス"});
    out.Number(connections);
    out.HoursMinutesSeconds(connectionSeconds);
    out.Number(connectionCharge);
    out.EndLine();
    out.Line(
        {u"21", u"接続ID", u"接続開始日", u"接続開始時刻", u"接続終了日", u"接続終了時刻", u"接続時間", u"接続料金"});
    for (const Row& row : connectionRows) {
        const statement::DateTime end{row.start.seconds + row.seconds};
        out.Field(u"22");
        out.Field(kDupId);
        out.Date(row.start);
        out.Time(row.start);
        out.Date(end);
        out.Time(end);
        out.MinutesSeconds(row.seconds);
        out.Number(row.charge);
        out.EndLine();
    }
    return out.Bytes();
}

} // namespace bench
