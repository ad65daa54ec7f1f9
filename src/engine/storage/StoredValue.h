#pragma once

#include <variant>

namespace engine {

/// A stored value keeps the type it was written with; reading it as another type converts.
using StoredValue = std::variant<int, float, bool>;

/// Type codes in the files' `type` column. Never renumber: they are on players' disks.
enum class StoredType : int { Int = 1, Float = 2, Bool = 3 };

/// The on-disk code for `value`'s type.
StoredType TypeOf(const StoredValue& value);

/// Float rounds to the nearest int, saturating at the int range; bool is 0 or 1; NaN gives `def`.
int ToInt(const StoredValue& value, int def);

/// Int and bool widen to float (1 or 0 for bools).
float ToFloat(const StoredValue& value);

/// Non-zero is true; NaN gives `def`.
bool ToBool(const StoredValue& value, bool def);

} // namespace engine
