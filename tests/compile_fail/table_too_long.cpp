// Must not compile: a unit table with one row more than a category has slots. The
// `unit_table_size` test builds it and expects the compiler to refuse it.

#include "categories/Categories.h"

#include <iterator>

namespace uc::convert::categories {
namespace {
constexpr Unit kTooMany[] = {
    {u"u1", 1},   {u"u2", 2},   {u"u3", 3},   {u"u4", 4},   {u"u5", 5},   {u"u6", 6},
    {u"u7", 7},   {u"u8", 8},   {u"u9", 9},   {u"u10", 10}, {u"u11", 11}, {u"u12", 12},
    {u"u13", 13}, {u"u14", 14}, {u"u15", 15}, {u"u16", 16}, {u"u17", 17}, {u"u18", 18},
    {u"u19", 19}, {u"u20", 20}, {u"u21", 21},
};
static_assert(std::size(kTooMany) == kMaxUnitsPerCategory + 1);
} // namespace

constinit const Category kTooLong =
    FactorCategory(u"mtTooLong", u"Слишком длинная", u"Too long", u"", kTooMany, Dispatch::Length);
} // namespace uc::convert::categories
