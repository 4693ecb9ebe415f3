#include "tests/support/RegionalSettingsDouble.h"

namespace Quorvane::Testing {

TRegionalSettingsDouble::TRegionalSettingsDouble(std::optional<std::string> threadSymbol,
                                                 std::optional<std::string> userDefaultSymbol)
    : FThreadSymbol(std::move(threadSymbol)), FUserDefaultSymbol(std::move(userDefaultSymbol)) {}

}  // namespace Quorvane::Testing
