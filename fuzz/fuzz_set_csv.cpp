// A set's CSV table: any bytes are read without harm; a table that is taken
// gives tables that, written as CSV (UTF-8 and CP949) and read back, are
// taken again and give the very same tables.
#include "core/shared_state.h"
#include "data/set_csv.h"

#include <cstdint>
#include <cstdlib>

namespace {

Shared applied(const SetCsv &csv)
{
    Shared s;
    applySetCsv(s, csv);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SetCsv csv = readSetCsv(bytes);
    if (!csv.ok())
        return 0;
    const Shared first = applied(csv);
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Cp949}) {
        const SetCsv again = readSetCsv(setCsvBytes(first, encoding));
        if (!again.ok())
            std::abort();
        const Shared second = applied(again);
        if (second.Quiz_Table != first.Quiz_Table || second.Picture_Table != first.Picture_Table)
            std::abort();
    }
    return 0;
}
