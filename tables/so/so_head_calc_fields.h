// The sales head's calculated fields as the head's own files use them; not for other modules.
#pragma once

#include <array>

#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class TvqField;

struct SoHeadCalcFields {
  // RIValidFrom, RIValidTo, RIindicatorType, ArrivalCounter, OtherServiceCounter,
  // TotalArrivalCounter of the customer.
  std::array<TvqField*, 6> customer{};
  TvqField* vatNumber = nullptr;
  TvqField* ediInvoiceSent = nullptr;
  TvqField* columnCM = nullptr;
  TvqField* columnCMPercent = nullptr;
  // Text1, Text2, ProjectText, Attachment, RecipientExtraInfo1 with their memo kinds.
  std::array<TvqField*, 5> memos{};
  TvqField* hasInvoiceAttachment = nullptr;
  // HasSIInformation, KomurSent, SerfraediSent, RannsoknSent, HjalpartaekiSent.
  std::array<TvqField*, 5> si{};
  std::array<TvqField*, 2> hasItemNumber{};
  std::array<String, 2> itemCodes;  // control strings 24759 and 24760
  TvqField* firstItemNumber = nullptr;
  TvqField* firstItemNumber2 = nullptr;
  TvqField* invoiceDateDesc = nullptr;
  TvqField* reasonCodeColor = nullptr;
  // BilstjoriHeiti, BilstjoriSimi, BilstjoriLitur.
  std::array<TvqField*, 3> driver{};
  TvqField* projectName = nullptr;
  TvqField* projectExtraInfo1 = nullptr;
  TvqField* childCompanyOrderNumber = nullptr;
  TvqField* extraTag = nullptr;
  TvqField* requestIds = nullptr;
  // In the order of kMiscRowFields: the other-payer row's thirteen values.
  std::array<TvqField*, 13> misc{};
  // QualityCheckBox1..6, QualityCheckBoxMisc, QualityCheckBoxMiscText.
  std::array<TvqField*, 8> quality{};
  TvqField* bookingTravelAgentBookingId = nullptr;
};

// A record field's value into a calculated field (dates and date-times by their kind).
void CopySoHeadValue(TvqField& target, const TvqField& source);

// The memo kinds of the five memo fields, in the order of SoHeadCalcFields::memos.
inline constexpr std::array<int32_t, 5> kSoHeadMemoKinds{300, 301, 302, 401, 303};
inline constexpr int32_t kSoHeadSIMemoKind = 304;
inline constexpr int32_t kSoHeadMemoPage = 0;

// What the post saves, taken before the row is written back (which computes the fields anew).
struct SoHeadSideChanges {
  std::array<bool, 5> memoModified{};
  std::array<String, 5> memoTexts;
  bool miscModified = false;
  bool qualityModified = false;
  std::array<Variant, 13> misc;
  std::array<Variant, 8> quality;
  // RIValidFrom, RIValidTo, ArrivalCounter, OtherServiceCounter: modified and value.
  std::array<bool, 4> customerModified{};
  std::array<Variant, 4> customer;
  bool siModified = false;
  String siText;
};

// The misc row's field behind the head's misc field i (in the order of SoHeadCalcFields::misc).
const char16_t* SoHeadMiscRowField(size_t i);

}  // namespace brennic
