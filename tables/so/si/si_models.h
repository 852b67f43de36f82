// The health-insurance models: the replies of the institution's web services, the company's
// settings and the information kept per customer and per invoice. Every model is persisted as a
// JSON text (si_json.h) that the suite's other programs read too, so members, keys and defaults
// are fixed. The models hold passwords and personal data: they have no text form besides that
// JSON, and nothing of them reaches a log, the console, the trace or an error text.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"
#include "tables/so/si/si_list_view.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

struct TSIClassInfo;
struct TSIMember;

// Scalar members are public fields named as their properties; what owns objects is behind
// accessors. Every constructor sets the defaults of its own members after its base's.
#define BRENNIC_SI_MODEL(C)                       \
 public:                                          \
  C();                                            \
  static const TSIClassInfo& StaticClassInfo();   \
  const TSIClassInfo& ClassInfo() const override { return StaticClassInfo(); }

class TSIObject {
 public:
  TSIObject() = default;
  TSIObject(const TSIObject&) = delete;
  TSIObject& operator=(const TSIObject&) = delete;
  virtual ~TSIObject() = default;

  // Run on every copy that Clone makes.
  virtual void AfterClone() {}
  // A deep copy of the persisted members, made through the JSON form; members that are not
  // persisted start at their defaults.
  std::unique_ptr<TSIObject> Clone() const;
  // The same object, unless a class says otherwise.
  virtual bool Equals(const TSIObject* obj) const { return obj == this; }
  virtual const TSIClassInfo& ClassInfo() const = 0;
};

template <class T>
std::unique_ptr<T> CloneOf(const T& object) {
  return std::unique_ptr<T>(static_cast<T*>(object.Clone().release()));
}
template <class T>
std::unique_ptr<T> CloneOf(const T* object) {
  return object == nullptr ? nullptr : CloneOf(*object);
}

// --- replies and errors ---

class TSIErrorInfo : public TSIObject {
  BRENNIC_SI_MODEL(TSIErrorInfo)
  int32_t LinuNumer;
  int32_t Villa;
  String TegundVillu;
  String Villulysing;
};

class TSIReply : public TSIObject {
  BRENNIC_SI_MODEL(TSIReply)
  bool Success() const { return Tokst == 1; }
  void SetSuccess(bool value) { Tokst = value ? 1 : 0; }
  int32_t Tokst;
  int32_t Code;
  String ErrorDescription;
};

class TSIExtendedReply : public TSIReply {
  BRENNIC_SI_MODEL(TSIExtendedReply)
  bool Equals(const TSIObject* obj) const override;
  int32_t RadnumerSI;
  TDateTime DagsetningSott;
};

class TSISendingDocumentReply : public TSIExtendedReply {
  BRENNIC_SI_MODEL(TSISendingDocumentReply)
  bool Equals(const TSIObject* obj) const override;
  TSIListView<TSIErrorInfo>& Villulisti();  // live
  int32_t SkjalanumerSI;

 private:
  std::vector<std::unique_ptr<TSIErrorInfo>> fVillulisti;
  std::unique_ptr<TSIListView<TSIErrorInfo>> fVillulistiView;
};

class TSIRestErrorItem : public TSIObject {
  BRENNIC_SI_MODEL(TSIRestErrorItem)
  String Param;
  int32_t Code;
  String Message;
  String IcelandicMessage;
  String TrackingId;
  String Help;
};

class TSIRestReply : public TSIObject {
  BRENNIC_SI_MODEL(TSIRestReply)
  bool Equals(const TSIObject* obj) const override;
  TSIListView<TSIRestErrorItem>& ErrorList();  // snapshot
  int32_t RadnumerSI;
  int32_t ResultCode;
  String MessageStr;
  TDateTime TimeStamp;

 private:
  std::vector<std::unique_ptr<TSIRestErrorItem>> fErrors;
  std::unique_ptr<TSIListView<TSIRestErrorItem>> fErrorListView;
};

// --- the company's settings ---

class TSIPaymentTypeSettings : public TSIObject {
  BRENNIC_SI_MODEL(TSIPaymentTypeSettings)
  String PayerNumber;
  int32_t PaymentTypeNumber;
  bool SIDiscountAllowed;
  String SIDiscountItem;
};

class TSISendingOptions : public TSIObject {
  BRENNIC_SI_MODEL(TSISendingOptions)
  bool SendingActive;
  bool SendOnPosting;
  TComboBox_SI_DocumentEncodingType DocumentEncodingType;
};

class TSIMaxAmountInfo : public TSIObject {
  BRENNIC_SI_MODEL(TSIMaxAmountInfo)
  String ItemCode;
  double AmountALM;
  double AmountElli;
  double AmountOther;
  double AmountUninsured;
};

class TSIMaxAmountInfoExt : public TSIMaxAmountInfo {
  BRENNIC_SI_MODEL(TSIMaxAmountInfoExt)
  double AmountSkradur;
  double AmountBarnAnTilvisun;
};

class TSIMaxAmounts : public TSIObject {
  BRENNIC_SI_MODEL(TSIMaxAmounts)
  double CeilingALM;
  double CeilingOther;
  bool UseDaytimeNightTime;
  TDateTime HeilsugDVStart;
  TDateTime HeilsugDVEnd;
  bool SubtractAmountPayedTodayFromSICeiling;
  // The ten price ceilings by kind of service; a stored null leaves one absent.
  std::unique_ptr<TSIMaxAmountInfoExt> HeilsugKomaDV;
  std::unique_ptr<TSIMaxAmountInfo> HeilsugKomaUD;
  std::unique_ptr<TSIMaxAmountInfo> HeilsugVitjunDV;
  std::unique_ptr<TSIMaxAmountInfo> HeilsugVitjunUD;
  std::unique_ptr<TSIMaxAmountInfo> Slysadeild;
  std::unique_ptr<TSIMaxAmountInfo> Gongudeild;
  std::unique_ptr<TSIMaxAmountInfo> Krabbameinsleit1;
  std::unique_ptr<TSIMaxAmountInfo> Krabbameinsleit2;
  std::unique_ptr<TSIMaxAmountInfo> Krabbameinsleit3;
  std::unique_ptr<TSIMaxAmountInfoExt> Rannsoknargjald;
};

class TSIHTMHeimild;

class TSISettings : public TSIObject {
  BRENNIC_SI_MODEL(TSISettings)
  ~TSISettings() override;

  bool UseSIGTK, UseSISFRLDK, UseSILKS, UseSIHTM, UseSIMSH, UseSILKSTR;
  String SIWSURL, SIWSUsername, SIWSPassword, SIWSSender;
  String SIHuldURL, SIHuldUsername, SIHuldPassword, SIHuldSender;
  String SIRestURL, SIRestUsername, SIRestPassword, SIRestSender;
  bool SIAllowInvoiceResending;
  int32_t SIInvoiceSendingType, SIServiceSendingType, SISpecialistSendingOptions;
  String SIVinnustadurSSN, SIEigandiSSN, SIUtgefandiSSN, SIHTMSeljandiSSN, SIHTMEigandiSSN;
  bool Heilsugaesla;
  String AudkenniHeilsugaeslu, SIExtraChargeItem;
  bool AllowFinishSale, DoctorRequiredForEachLine;
  uint8_t InvoiceAcceptanceType;
  bool DimRequiredForEachLine, RequestAndDiagnosesRequired;
  bool SIDiscountAllowed;
  String SIDiscountItem;
  // No getter logic: absent unless read or set.
  std::unique_ptr<TSIMaxAmounts> SIMaxAmounts;

  // Made on first use when their switch is on; with the switch off no object is given, though a
  // held one stays and is written.
  TSIPaymentTypeSettings* SIPaymentTypeSettings();
  TSIPaymentTypeSettings* KomurPaymentTypeSettings();
  TSIPaymentTypeSettings* SpecialistPaymentTypeSettings();
  TSIPaymentTypeSettings* ResearchPaymentTypeSettings();
  TSIPaymentTypeSettings* HTMPaymentTypeSettings();
  TSIPaymentTypeSettings* LKSPaymentTypeSettings();
  TSISendingOptions* KomuReikningarSendingOptions();
  TSISendingOptions* SerfraediReikningarSendingOptions();
  TSISendingOptions* RannsoknarReikningarSendingOptions();
  TSISendingOptions* HTMReikningarSendingOptions();
  TSISendingOptions* LKSReikningarSendingOptions();
  TSIHTMHeimild* HTMCompanyISOInfo();
  // These take the given object over.
  void SetSIPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value);
  void SetKomurPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value);
  void SetSpecialistPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value);
  void SetResearchPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value);
  void SetHTMPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value);
  void SetLKSPaymentTypeSettings(std::unique_ptr<TSIPaymentTypeSettings> value);
  void SetKomuReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value);
  void SetSerfraediReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value);
  void SetRannsoknarReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value);
  void SetHTMReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value);
  void SetLKSReikningarSendingOptions(std::unique_ptr<TSISendingOptions> value);
  // Stores a copy.
  void SetHTMCompanyISOInfo(const TSIHTMHeimild* value);

  // The service codes in use, rebuilt on every read.
  const std::vector<int32_t>& WebServicesInUse();
  bool UseSIWebservices() const;
  bool SendKomuReikningar();
  bool SendSerfraediReikningar();
  bool SendRannsoknarReikningar();
  bool SendHTMReikningar();
  bool SendLKSReikningar();
  bool SendingPrescriptions(bool sendOnPosting);
  // Writes one line with its argument and result to the debug trace.
  bool SendingInvoices(bool sendOnPosting);

 private:
  std::unique_ptr<TSIPaymentTypeSettings> fSIPaymentTypeSettings, fKomurPaymentTypeSettings,
      fSpecialistPaymentTypeSettings, fResearchPaymentTypeSettings, fHTMPaymentTypeSettings,
      fLKSPaymentTypeSettings;
  std::unique_ptr<TSISendingOptions> fKomuReikningarSendingOptions,
      fSerfraediReikningarSendingOptions, fRannsoknarReikningarSendingOptions,
      fHTMReikningarSendingOptions, fLKSReikningarSendingOptions;
  std::unique_ptr<TSIHTMHeimild> fHTMCompanyISOInfo;
  std::vector<int32_t> fWebServicesInUse;
};

// --- customer and invoice information ---

class TSICustomerStatusInfo : public TSIExtendedReply {
  BRENNIC_SI_MODEL(TSICustomerStatusInfo)
  bool Equals(const TSIObject* obj) const override;
  String Stada;
  int32_t Greidslumark, Hlutfall;
  TDateTime Dagsuppfaert;
  int32_t Inniliggjandi, Afslattarkort, Sjukratryggdur;
  String Skyringsjukratryggdur;
  bool Skraduraheilsugaeslu;
  int32_t Laeknanumer;
  String Heitilaeknis, Skraduraheilsugaesluskyring, Kennitala;
  bool SjukratryggdurHandvirkt, EkkiInniliggjandiHandvirkt, SkradurAHeilsugaesluHandvirkt;
  int32_t GreittInnanDagsins;
  bool EkkiUppfaeraStodu, Takmarkadarupplysingar, HeilsugaeslaSuccess;
};

class TSILKSCustomerStatusResult : public TSIExtendedReply {
  BRENNIC_SI_MODEL(TSILKSCustomerStatusResult)
  bool Equals(const TSIObject* obj) const override;
  double Hlutfall;
  int32_t Sjukratryggdur;
  String Skyringsjukratryggdur, Stada, Stada2;
  int32_t Threp, Timabilgreitt;
  TDateTime Timabilupphafuags, SidastaInnsendingSkjala;
};

class TSILKSGreidsluthatttakaRecord : public TSIObject {
  BRENNIC_SI_MODEL(TSILKSGreidsluthatttakaRecord)
  int32_t Linunumer;
  String Norrvnr, GreidslumerkingLvs, Greidslumerking;
  int32_t Vidmidunarverd, Greidsluthatttokuverd, Umframverd, Hlutursi, Hlutureinst,
      Reiknadurhlutureinst;
  TDateTime LyfjaskirteiniFra, LyfjaskirteiniTil;
  int32_t LyfjaskirteiniAheiti;
  TDateTime ThakskirteiniTil;
  String Athugasemd;
  String ItemDesc;
  int32_t Soluverd;
  // Not persisted.
  String ItemCode;
  double Quantity = 0;
};

class TSILKSParticipationResult : public TSIExtendedReply {
  BRENNIC_SI_MODEL(TSILKSParticipationResult)
  bool Equals(const TSIObject* obj) const override;
  // The lines, made empty on first use.
  std::vector<std::unique_ptr<TSILKSGreidsluthatttakaRecord>>& GreidsluthatttokuListi();
  bool IsLimitedParticipation() const;
  double ParticipationTotalQuantity() const;

  int32_t Afgreidslunumer, Lyfsedilsnumer;
  TDateTime Gildirtil;
  String Nafn;
  int32_t Sjukratryggdur;
  String Skyringsjukratryggdur, Stada, KtFjolskyldu;
  TDateTime Timabilupphafdags;
  int32_t Timabilgreitt, Threp;
  double Hlutfall;
  int32_t Heildarsoluverd, Heildargreidsluthatttokuverd, Heildarumframverd, Heildarhlutursi,
      Heildarhlutureinst, Heildarreiknhlutureinst;

 private:
  std::unique_ptr<std::vector<std::unique_ptr<TSILKSGreidsluthatttakaRecord>>> fGreidsluthatttaka;
};

class TSIHTMParticipationResultRecord : public TSIObject {
  BRENNIC_SI_MODEL(TSIHTMParticipationResultRecord)
  int32_t LineSeqNumber, LineNumber;
  String ISONumber;
  int32_t SIAmount, CustomerAmount, TotalPrice, MaxPrice, Percentage;
  String Description, FourthStep;
  int32_t UnitCount;
};

class TSIHTMParticipationResult : public TSIRestReply {
  BRENNIC_SI_MODEL(TSIHTMParticipationResult)
  bool Equals(const TSIObject* obj) const override;
  TSIListView<TSIHTMParticipationResultRecord>& ParticipationList();  // snapshot
  // The record itself, not a copy.
  TSIHTMParticipationResultRecord* GetRecordForLineSeqNumber(int32_t lineSeqNumber);
  bool HasParticipation();
  bool IsLimitedParticipation();
  int32_t TotalUnitCount();
  int32_t ParticipationTotalUnitCount() { return TotalUnitCount(); }
  int32_t ParticipationItemCount() { return ParticipationList().Count(); }

 private:
  std::vector<std::unique_ptr<TSIHTMParticipationResultRecord>> fCoPayments;
  std::unique_ptr<TSIListView<TSIHTMParticipationResultRecord>> fParticipationView;
};

class TSIHTMFourthStepRecord : public TSIObject {
  BRENNIC_SI_MODEL(TSIHTMFourthStepRecord)
  String Name;
  String Description;
};

class TSIHTMISORecord : public TSIObject {
  BRENNIC_SI_MODEL(TSIHTMISORecord)
  TSIListView<TSIHTMFourthStepRecord>& FourthStepsList();  // live
  String GetFourthStepDescription(const String& name);
  TSIHTMFourthStepRecord* GetFourthStepRecord(const String& name, bool createIfNotExists);
  // Orders the fourth steps by name and writes the order into the array.
  void SortTheList();
  String Code;
  String Name;

 private:
  std::vector<std::unique_ptr<TSIHTMFourthStepRecord>> fFourthSteps;
  std::unique_ptr<TSIListView<TSIHTMFourthStepRecord>> fFourthStepsView;
};

class TSIHTMHeimild : public TSIRestReply {
  BRENNIC_SI_MODEL(TSIHTMHeimild)
  bool Equals(const TSIObject* obj) const override;
  TSIListView<TSIHTMISORecord>& ISORecordsList();  // live
  TSIHTMISORecord* GetISORecord(const String& code, bool createIfNotExists);
  String GetISODescription(const String& iso);
  String GetFourthStepDescription(const String& iso, const String& fourthStep);
  // Sorts every record's fourth steps and the view by code; the array follows the view at its
  // next insertion or removal.
  void SortTheList();

 private:
  std::vector<std::unique_ptr<TSIHTMISORecord>> fIsoList;
  std::unique_ptr<TSIListView<TSIHTMISORecord>> fISORecordsView;
};

class TSISpecialistDiagnosisInfo : public TSIObject {
  BRENNIC_SI_MODEL(TSISpecialistDiagnosisInfo)
  TSISpecialistDiagnosisInfo(const String& number, const String& description);
  std::unique_ptr<TSISpecialistDiagnosisInfo> CloneItem() const;
  String Number;
  String Description;
};

class TDocumentSendingInfo : public TSIObject {
  BRENNIC_SI_MODEL(TDocumentSendingInfo)
  bool Equals(const TSIObject* obj) const override;
  const TSISendingDocumentReply* SendingDocumentReply() const { return fSendingDocumentReply.get(); }
  void SetSendingDocumentReply(const TSISendingDocumentReply* value);  // stores a copy
  int32_t AudkenniVQ;
  TDateTime DagsetningSent;
  std::vector<int32_t> InvoiceNumbers;  // not persisted

 private:
  std::unique_ptr<TSISendingDocumentReply> fSendingDocumentReply;
};

class TInvoiceDocumentsSendingInfo : public TSIObject {
  BRENNIC_SI_MODEL(TInvoiceDocumentsSendingInfo)
  bool Equals(const TSIObject* obj) const override;
  // The four single documents; their setters store a copy.
  const TDocumentSendingInfo* SIDocument() const { return fSIDocument.get(); }
  const TDocumentSendingInfo* SISpecialistDocument() const { return fSISpecialistDocument.get(); }
  const TDocumentSendingInfo* SIRannsoknDocument() const { return fSIRannsoknDocument.get(); }
  const TDocumentSendingInfo* HTMDocument() const { return fHTMDocument.get(); }
  void SetSIDocument(const TDocumentSendingInfo* value);
  void SetSISpecialistDocument(const TDocumentSendingInfo* value);
  void SetSIRannsoknDocument(const TDocumentSendingInfo* value);
  void SetHTMDocument(const TDocumentSendingInfo* value);
  // The medicine invoices, made empty on first use.
  std::vector<std::unique_ptr<TDocumentSendingInfo>>& LKSDocuments();

  bool HasSuccessfullySentSIDocument() const;
  bool HasSuccessfullySentSISpecialistDocument() const;
  bool HasSuccessfullySentSIRannsoknDocument() const;
  bool HasSuccessfullySentHTMDocument() const;
  bool HasSuccessfullySentAnyLKSDocument() const;
  bool HasSuccessfullySentAllLKSDocuments() const;
  TDocumentSendingInfo* GetLKSDocument(int32_t prescriptionNumber);
  void ClearLKSDocuments(int32_t audkenniVQ);
  // Fills ErrorsList and ErrorsCount, and ErrorsDescription when there is an error line.
  bool HasErrors();
  std::vector<String> ErrorsList;
  String ErrorsDescription;
  int32_t ErrorsCount = 0;

 private:
  std::unique_ptr<TDocumentSendingInfo> fSIDocument, fSISpecialistDocument, fSIRannsoknDocument,
      fHTMDocument;
  std::unique_ptr<std::vector<std::unique_ptr<TDocumentSendingInfo>>> fLKSDocuments;
};

class TCustomerSIInformation : public TSIObject {
  BRENNIC_SI_MODEL(TCustomerSIInformation)
  bool Equals(const TSIObject* obj) const override;
  // The setters store a copy.
  const TSICustomerStatusInfo* SICustomerStatusInfo() const { return fSICustomerStatusInfo.get(); }
  const TSILKSCustomerStatusResult* LKSCustomerStatus() const { return fLKSCustomerStatus.get(); }
  const TSIHTMHeimild* HTMHeimild() const { return fHTMHeimild.get(); }
  void SetSICustomerStatusInfo(const TSICustomerStatusInfo* value);
  void SetLKSCustomerStatus(const TSILKSCustomerStatusResult* value);
  void SetHTMHeimild(const TSIHTMHeimild* value);

 private:
  std::unique_ptr<TSICustomerStatusInfo> fSICustomerStatusInfo;
  std::unique_ptr<TSILKSCustomerStatusResult> fLKSCustomerStatus;
  std::unique_ptr<TSIHTMHeimild> fHTMHeimild;
};

class TInvoiceSIInformation : public TCustomerSIInformation {
  BRENNIC_SI_MODEL(TInvoiceSIInformation)
  ~TInvoiceSIInformation() override;
  // Builds the diagnoses view, so a copy has it at once.
  void AfterClone() override;
  // Diagnoses and the referring institution take no part.
  bool Equals(const TSIObject* obj) const override;

  const TSIHTMParticipationResult* HTMParticipation() const { return fHTMParticipation.get(); }
  void SetHTMParticipation(const TSIHTMParticipationResult* value);  // stores a copy
  const TInvoiceDocumentsSendingInfo* DocumentsSendingInfo() const {
    return fDocumentsSendingInfo.get();
  }
  void SetDocumentsSendingInfo(const TInvoiceDocumentsSendingInfo* value);  // stores a copy

  // Built live on first use from the per-prescription results, unless the stored text held a
  // list of its own; persisted itself once built.
  TSIListView<TSILKSParticipationResult>& LKSParticipationList();
  // A copy of the first result for the prescription, owned by the caller; null when none.
  std::unique_ptr<TSILKSParticipationResult> GetLKSParticipation(int32_t prescriptionNumber);

  TSIListView<TSISpecialistDiagnosisInfo>& ICD10DiagnosesList();  // live
  // Another list replaces the diagnoses by copies of its elements; the held list changes nothing.
  void SetICD10DiagnosesList(const TSIListView<TSISpecialistDiagnosisInfo>& list);

  bool UserAcceptedArrival;
  String ArrivalAcceptedBy;
  String RequestingInstitution;

 private:
  static TSIMember LKSParticipationListMember();
  std::vector<const TSILKSParticipationResult*> LKSResultsForComparison() const;

  std::unique_ptr<TSIHTMParticipationResult> fHTMParticipation;
  std::vector<std::unique_ptr<TSILKSParticipationResult>> fLKSGreidsluThatttokuListi;
  std::unique_ptr<TInvoiceDocumentsSendingInfo> fDocumentsSendingInfo;
  std::vector<std::unique_ptr<TSISpecialistDiagnosisInfo>> fICD10Diagnoses;
  std::unique_ptr<TSIListView<TSILKSParticipationResult>> fLKSParticipationView;
  std::unique_ptr<TSIListView<TSISpecialistDiagnosisInfo>> fICD10DiagnosesView;
};

#undef BRENNIC_SI_MODEL

}  // namespace brennic
