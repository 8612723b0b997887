#pragma once

#include "convert/ConversionEngine.h"

namespace uc::stored {

// Rounding as the user stored it: results are rounded unless RoundResult is exactly
// "0". The store is read at every conversion.
class StoredRounding final : public convert::RoundingPreference {
public:
    bool RoundResults() const override;
};

} // namespace uc::stored
