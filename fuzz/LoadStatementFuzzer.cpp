// Any bytes at all, read as a statement file. The reader splits the bytes of
// the file before it decodes its fields; the same file saved as UTF-8 with a
// byte-order mark must read exactly the same, since splitting and decoding
// must not depend on each other.
#include "fuzz/FuzzSupport.h"

#include "locale/CodePage.h"
#include "statement/StatementEncoding.h"
#include "statement/StatementReader.h"

namespace {

using namespace statement;

bool SameSummary(const StatementSummary& a, const StatementSummary& b)
{
    return a.txtTelNum == b.txtTelNum && a.txtDateStart == b.txtDateStart && a.txtDateEnd == b.txtDateEnd
        && a.txtTotal == b.txtTotal && a.txtCountTel == b.txtCountTel && a.txtTimeTel == b.txtTimeTel
        && a.txtSubtotalTel == b.txtSubtotalTel && a.txtCountDup == b.txtCountDup && a.txtTimeDup == b.txtTimeDup
        && a.txtSubtotalDup == b.txtSubtotalDup;
}

bool SameRows(const TelDetails& a, const TelDetails& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 1; i <= a.Count(); ++i) {
        const TelDetail& x = a.At(i);
        const TelDetail& y = b.At(i);
        if (x.TelNum != y.TelNum || x.StartTime != y.StartTime || x.DestTelNum != y.DestTelNum
            || x.DestArea != y.DestArea || x.Duration != y.Duration || x.Charge != y.Charge || x.CallKind != y.CallKind)
            return false;
    }
    return true;
}

bool SameRows(const DupDetails& a, const DupDetails& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 1; i <= a.Count(); ++i) {
        const DupDetail& x = a.At(i);
        const DupDetail& y = b.At(i);
        if (x.DupId != y.DupId || x.StartTime != y.StartTime || x.Duration != y.Duration || x.Charge != y.Charge)
            return false;
    }
    return true;
}

bool SameFailure(const LoadResult& a, const LoadResult& b)
{
    return a.has_value() == b.has_value() && (!a || (a->message == b->message && a->line == b->line));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Statement statement;
    int starts = 0;
    int ends = 0;
    const LoadCallbacks callbacks{[&] { ++starts; }, [&] { ++ends; }};
    const std::string_view bytes = fuzz::Bytes(data, size);
    const LoadResult failure = LoadStatementFromBytes(bytes, u"fuzz.csv", statement, callbacks);

    FUZZ_CHECK(starts == 1 && ends == 1);
    FUZZ_CHECK(statement.telDetails.Count() <= TelDetails::kMaxRows);
    FUZZ_CHECK(statement.dupDetails.Count() <= DupDetails::kMaxRows);
    if (failure) {
        FUZZ_CHECK(!failure->message.empty());
        // Line 0: refused before a record was read (its size or its encoding).
        FUZZ_CHECK(failure->line >= 0);
        FUZZ_CHECK(failure->line > 0 || (!statement.telDetails.HasRows() && !statement.dupDetails.HasRows()));
    }

    const std::optional<std::u16string> text = DecodeStatementText(bytes);
    if (!text)
        return 0; // an encoding that is not read
    const std::string utf8 = "\xEF\xBB\xBF" + locale::utf8::Encode(*text);
    Statement again;
    const LoadResult againFailure = LoadStatementFromBytes(utf8, u"fuzz.csv", again);
    FUZZ_CHECK(SameFailure(failure, againFailure));
    FUZZ_CHECK(SameSummary(statement.summary, again.summary));
    FUZZ_CHECK(SameRows(statement.telDetails, again.telDetails));
    FUZZ_CHECK(SameRows(statement.dupDetails, again.dupDetails));
    return 0;
}
