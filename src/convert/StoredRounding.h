#pragma once

#include "ConversionEngine.h"

namespace uc::convert {

// Rounding as the user stored it: results are rounded unless RoundResult is exactly
// "0". The store is read at every conversion.
class StoredRounding final : public RoundingPreference {
public:
    bool RoundResults() const override;
};

// A fixed answer, for callers that decide rounding themselves.
class FixedRounding final : public RoundingPreference {
public:
    explicit FixedRounding(bool round) : round_(round) {}
    bool RoundResults() const override { return round_; }

private:
    bool round_;
};

} // namespace uc::convert
