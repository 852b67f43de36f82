// The company's health-insurance settings: the child objects made on demand behind their
// switches, and the questions the sales side asks of them.
#include "platform/format.h"
#include "platform/trace.h"
#include "tables/so/si/si_models.h"

namespace brennic {
namespace {

// PERSISTENT: the service codes.
constexpr int32_t kSFRLDKFirstCode = 1;
// Codes 1 and 2 belong to the same switch, UseSISFRLDK; SIServiceSendingType decides which of them
// WebServicesInUse reports.
constexpr int32_t kSFRLDKSecondCode = 2;
constexpr int32_t kGTKCode = 3;
constexpr int32_t kMSHCode = 4;
constexpr int32_t kLKSCode = 5;
constexpr int32_t kHTMCode = 6;
constexpr int32_t kLKSTRCode = 7;

// With the switch off the caller gets null, but an object already held is not destroyed: turning
// the switch on again brings back the same object with its values. The pointer stays owned by
// held, so callers must not delete it.
template <class T>
T* MadeOnDemand(bool present, std::unique_ptr<T>& held) {
  if (!present) return nullptr;
  if (!held) held = std::make_unique<T>();
  return held.get();
}

// The encoding is a starting value, given only when the object is made here. Options that were
// changed later or put in by a setter keep the encoding they have.
TSISendingOptions* OptionsOnDemand(bool present, std::unique_ptr<TSISendingOptions>& held,
                                   TComboBox_SI_DocumentEncodingType encoding) {
  if (!present) return nullptr;
  if (!held) {
    held = std::make_unique<TSISendingOptions>();
    held->DocumentEncodingType = encoding;
  }
  return held.get();
}

// Replaces the held object and destroys the old one, so pointers handed out earlier by the getter
// are then dangling. A null value empties held, and the getter makes a fresh object the next time
// it is asked with its switch on.
template <class T>
void TakeOver(std::unique_ptr<T>& held, std::unique_ptr<T> value) {
  // Both pointers can own one object when a caller wraps the getter's raw pointer and hands it
  // back. Without the release, value would delete the object on return while held still pointed to
  // it.
  if (value.get() == held.get()) {
    value.release();  // the object already held stays
    return;
  }
  held = std::move(value);
}

// Null, which the getters return for a service that is switched off, counts as not active;
// OnPosting treats it the same way.
bool Active(const TSISendingOptions* options) {
  return options != nullptr && options->SendingActive;
}
bool OnPosting(const TSISendingOptions* options) {
  return options != nullptr && options->SendOnPosting;
}

const char16_t* TrueFalse(bool value) { return value ? u"True" : u"False"; }

}  // namespace

TSISettings::~TSISettings() = default;

// Depends on no switch, so it does not return null; the other payment type settings do while their
// service is off.
TSIPaymentTypeSettings* TSISettings::SIPaymentTypeSettings() {
  return MadeOnDemand(true, fSIPaymentTypeSettings);
}
TSIPaymentTypeSettings* TSISettings::KomurPaymentTypeSettings() {
  // UseSIGTK governs this and the next two getters, so the three appear and disappear together.
  return MadeOnDemand(UseSIGTK, fKomurPaymentTypeSettings);
}
TSIPaymentTypeSettings* TSISettings::SpecialistPaymentTypeSettings() {
  return MadeOnDemand(UseSIGTK, fSpecialistPaymentTypeSettings);
}
TSIPaymentTypeSettings* TSISettings::ResearchPaymentTypeSettings() {
  return MadeOnDemand(UseSIGTK, fResearchPaymentTypeSettings);
}
TSIPaymentTypeSettings* TSISettings::HTMPaymentTypeSettings() {
  return MadeOnDemand(UseSIHTM, fHTMPaymentTypeSettings);
}
TSIPaymentTypeSettings* TSISettings::LKSPaymentTypeSettings() {
  return MadeOnDemand(UseSILKS, fLKSPaymentTypeSettings);
}

// The three invoice kinds under UseSISFRLDK start out in UTF-8, the HTM and LKS ones further down
// in ISO 8859-1.
TSISendingOptions* TSISettings::KomuReikningarSendingOptions() {
  return OptionsOnDemand(UseSISFRLDK, fKomuReikningarSendingOptions,
                         TComboBox_SI_DocumentEncodingType::_cbSI_DocEncoding_UTF8);
}
TSISendingOptions* TSISettings::SerfraediReikningarSendingOptions() {
  return OptionsOnDemand(UseSISFRLDK, fSerfraediReikningarSendingOptions,
                         TComboBox_SI_DocumentEncodingType::_cbSI_DocEncoding_UTF8);
}
TSISendingOptions* TSISettings::RannsoknarReikningarSendingOptions() {
  return OptionsOnDemand(UseSISFRLDK, fRannsoknarReikningarSendingOptions,
                         TComboBox_SI_DocumentEncodingType::_cbSI_DocEncoding_UTF8);
}
TSISendingOptions* TSISettings::HTMReikningarSendingOptions() {
  return OptionsOnDemand(UseSIHTM, fHTMReikningarSendingOptions,
                         TComboBox_SI_DocumentEncodingType::_cbSI_DocEncoding_ISO_8859_1);
}
TSISendingOptions* TSISettings::LKSReikningarSendingOptions() {
  return OptionsOnDemand(UseSILKS, fLKSReikningarSendingOptions,
                         TComboBox_SI_DocumentEncodingType::_cbSI_DocEncoding_ISO_8859_1);
}

TSIHTMHeimild* TSISettings::HTMCompanyISOInfo() { return MadeOnDemand(true, fHTMCompanyISOInfo); }

// The setters do not look at the switches. Settings put in while a service is off are kept, and
// its getter shows them once the service is turned on.
void TSISettings::SetSIPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value) {
  TakeOver(fSIPaymentTypeSettings, std::move(value));
}
void TSISettings::SetKomurPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value) {
  TakeOver(fKomurPaymentTypeSettings, std::move(value));
}
void TSISettings::SetSpecialistPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value) {
  TakeOver(fSpecialistPaymentTypeSettings, std::move(value));
}
void TSISettings::SetResearchPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value) {
  TakeOver(fResearchPaymentTypeSettings, std::move(value));
}
void TSISettings::SetHTMPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value) {
  TakeOver(fHTMPaymentTypeSettings, std::move(value));
}
void TSISettings::SetLKSPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value) {
  TakeOver(fLKSPaymentTypeSettings, std::move(value));
}
void TSISettings::SetKomuReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value) {
  TakeOver(fKomuReikningarSendingOptions, std::move(value));
}
void TSISettings::SetSerfraediReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value) {
  TakeOver(fSerfraediReikningarSendingOptions, std::move(value));
}
void TSISettings::SetRannsoknarReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value) {
  TakeOver(fRannsoknarReikningarSendingOptions, std::move(value));
}
void TSISettings::SetHTMReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value) {
  TakeOver(fHTMReikningarSendingOptions, std::move(value));
}
void TSISettings::SetLKSReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value) {
  TakeOver(fLKSReikningarSendingOptions, std::move(value));
}

// Takes a copy and leaves the caller's object with the caller, unlike the setters above. Handing
// back the pointer from HTMCompanyISOInfo changes nothing, so pointers to the held object stay
// valid.
void TSISettings::SetHTMCompanyISOInfo(const TSIHTMHeimild* value) {
  if (value == fHTMCompanyISOInfo.get()) return;
  fHTMCompanyISOInfo = CloneOf(value);
}

// Rebuilds the list from the switches on each call and returns a reference to the member, so the
// next call rewrites what an earlier caller still refers to. With UseSISFRLDK, sending type 1 and
// UseSIGTK the result is 2, 3. A sending type other than 0 or 1 adds no code for UseSISFRLDK.
const std::vector<int32_t>& TSISettings::WebServicesInUse() {
  fWebServicesInUse.clear();
  if (UseSISFRLDK) {
    if (SIServiceSendingType == 0) fWebServicesInUse.push_back(kSFRLDKFirstCode);
    if (SIServiceSendingType == 1) fWebServicesInUse.push_back(kSFRLDKSecondCode);
  }
  if (UseSIGTK) fWebServicesInUse.push_back(kGTKCode);
  if (UseSIMSH) fWebServicesInUse.push_back(kMSHCode);
  if (UseSILKS) fWebServicesInUse.push_back(kLKSCode);
  if (UseSIHTM) fWebServicesInUse.push_back(kHTMCode);
  if (UseSILKSTR) fWebServicesInUse.push_back(kLKSTRCode);
  return fWebServicesInUse;
}

// UseSISFRLDK and UseSILKSTR do not count here, though WebServicesInUse lists codes for them.
bool TSISettings::UseSIWebservices() const { return UseSIGTK || UseSILKS || UseSIMSH || UseSIHTM; }

// Not const, like the other Send questions, because asking may make the options object through its
// getter.
bool TSISettings::SendKomuReikningar() {
  return UseSISFRLDK && Active(KomuReikningarSendingOptions());
}
bool TSISettings::SendSerfraediReikningar() {
  return UseSISFRLDK && Active(SerfraediReikningarSendingOptions());
}
bool TSISettings::SendRannsoknarReikningar() {
  return UseSISFRLDK && Active(RannsoknarReikningarSendingOptions());
}
bool TSISettings::SendHTMReikningar() { return UseSIHTM && Active(HTMReikningarSendingOptions()); }
bool TSISettings::SendLKSReikningar() { return UseSILKS && Active(LKSReikningarSendingOptions()); }

// The argument chooses which flag is read: SendOnPosting when true, SendingActive when false. The
// two are not combined, so options that send on posting answer true even if SendingActive is off.
bool TSISettings::SendingPrescriptions(bool sendOnPosting) {
  if (!UseSIWebservices() || !UseSILKS) return false;
  TSISendingOptions* options = LKSReikningarSendingOptions();
  return sendOnPosting ? OnPosting(options) : Active(options);
}

bool TSISettings::SendingInvoices(bool sendOnPosting) {
  bool result = false;
  // The line goes out on every way out, a failing step's too; it carries the two Booleans only.
  struct TraceOnLeaving {
    const bool& argument;
    // Held by reference, so the destructor reads the result as it stands on leaving and not the
    // false it had when the trace was set up.
    const bool& result;
    ~TraceOnLeaving() {
      TraceText(TraceLevel::Debug, Format(u"SendingInvoices(SendOnPosting: %s) : %s",
                                          {String(TrueFalse(argument)), String(TrueFalse(result))}));
    }
  } trace{sendOnPosting, result};
  // This test covers the invoice kinds under UseSISFRLDK too: with that switch alone on, the
  // answer is false.
  if (!UseSIWebservices()) return result;
  if (UseSISFRLDK) {
    // Filling the array calls all three getters, so all three options objects exist afterwards
    // even if the first one settles the answer.
    TSISendingOptions* kinds[] = {KomuReikningarSendingOptions(),
                                  SerfraediReikningarSendingOptions(),
                                  RannsoknarReikningarSendingOptions()};
    for (TSISendingOptions* options : kinds) result = result || Active(options);
    // Starts the answer over from SendOnPosting alone. One kind with SendingActive on but
    // SendOnPosting off gives true for an argument of false, and false at this point for true.
    if (sendOnPosting) {
      result = false;
      for (TSISendingOptions* options : kinds) result = result || OnPosting(options);
    }
  }
  // HTM, and after it the prescriptions, are asked only while nothing before them has said yes.
  if (!result && UseSIHTM) {
    TSISendingOptions* options = HTMReikningarSendingOptions();
    result = sendOnPosting ? OnPosting(options) : Active(options);
  }
  if (!result) result = SendingPrescriptions(sendOnPosting);
  return result;
}

}  // namespace brennic
