// The XML Schema types that members use without a type of the contract's own.
#include <string>

#include "documents/webservices/contract_descriptors.h"

namespace brennic {

const TWsType kXsString{TWsKind::kText, u"string", u"string", nullptr, &kWsVectorOps<String>};
const TWsType kXsDecimal{TWsKind::kDecimal, u"decimal", u"decimal", nullptr,
                         &kWsVectorOps<TXsDecimal>};
const TWsType kXsDate{TWsKind::kDate, u"date", u"date", nullptr, &kWsVectorOps<TXsDate>};
const TWsType kXsDateTime{TWsKind::kDateTime, u"dateTime", u"dateTime", nullptr,
                          &kWsVectorOps<TXsDateTime>};
// No contract holds a list of booleans (and std::vector<bool> has no item to point to).
const TWsType kXsBoolean{TWsKind::kBoolean, u"boolean", u"boolean"};
const TWsType kXsInt{TWsKind::kInt, u"int", u"int", nullptr, &kWsVectorOps<int32_t>};
const TWsType kXsUnsignedInt{TWsKind::kUnsignedInt, u"unsignedInt", u"unsignedInt", nullptr,
                             &kWsVectorOps<uint32_t>};
const TWsType kXsLong{TWsKind::kLong, u"long", u"long", nullptr, &kWsVectorOps<int64_t>};
const TWsType kXsDouble{TWsKind::kDouble, u"double", u"double", nullptr, &kWsVectorOps<double>};
const TWsType kXsBase64Binary{TWsKind::kBytes, u"base64Binary", u"base64Binary", nullptr,
                              &kWsVectorOps<std::string>};

}  // namespace brennic
