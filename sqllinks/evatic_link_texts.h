// PERSISTENT: the texts the outside warehouse system reads and writes.
#pragma once

namespace brennic::evatic {

inline constexpr const char16_t* kConnectionKey = u"EVATICDB";
inline constexpr const char16_t* kCustomerStatus = u"C";
inline constexpr const char16_t* kDeletedStatus = u"0";
inline constexpr const char16_t* kActiveArticle = u"1";
inline constexpr const char16_t* kInsert = u"OA_Insert";
inline constexpr const char16_t* kUpdate = u"OA_Update";
inline constexpr const char16_t* kDelete = u"OA_Delete";
inline constexpr const char16_t* kCompany = u"001";
inline constexpr const char16_t* kDept = u"001";

}  // namespace brennic::evatic
