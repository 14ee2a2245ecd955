// Names of the texts in SteelCheck.inc, for the code that shows them.
#pragma once

namespace strid {

enum SteelCheckId : unsigned {
    kSameLongAndSeismicCase = 3114, // "長期と地震時の荷重番号が同一です。実行しますか？"
};

} // namespace strid
