#pragma once

#include <string>

namespace bench {

/// A statement file in CP932 with the given number of calls and dial-up
/// connections, laid out as a carrier writes it (header lines, summary records,
/// one line per row, CR LF). The same arguments always give the same bytes.
std::string GenerateStatement(int calls, int connections);

/// The largest statement the viewer holds: 32767 rows in each table, about 4.5 MB.
inline std::string GenerateStatementAtLimit()
{
    return GenerateStatement(32767, 32767);
}

} // namespace bench
