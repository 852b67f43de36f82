// The property-tax import: an assessment's five semicolon-separated files parsed into lists,
// their raw copies kept per assessment, and the files checked against each other. A user
// interface drives it; it works on the calling thread's company database.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text.h"

namespace brennic {

class GLFastALObject;
class Variant;
class TTableGLFastGD;
class TTableGLFastAL;
class TTableGeGroups;
class TTableARCustomer;
class TTableGLFastEG;
class TTableGLFastSk;

// The lines of one file with the encoding they were read in, which a save writes back.
enum class TCsvEncoding { Ansi, Utf8, Utf16LE, Utf16BE };
struct TCsvStringList {
  std::vector<String> Lines;
  TCsvEncoding Encoding = TCsvEncoding::Ansi;
};

// Where the controller's information, warnings and shown errors go; the caller reads them.
class TFastegjMessageSink {
 public:
  virtual ~TFastegjMessageSink() = default;
  virtual void Information(const String& text) = 0;
  virtual void Warning(const String& text) = 0;
  virtual void Error(const String& text) = 0;
};

struct TgjoldtegItem {
  String gjoldteg_gtcode, gjoldteg_txt, gjoldteg_bcode;
};

struct TgItem {
  String g_bcode, g_fnr, g_enr, g_kt, g_tgcode;
  double g_ihg = 0, g_afs = 0;
  String g_teg, G_tas;
};

struct TfItem {
  String f_bcode, f_fnr, f_heiti, f_gh, f_hnr, f_heinum, f_alteg, f_epilog, f_skfl;
};

enum class TErrorReason { _ErrorReasonNone, _DeleteWillFail, _InsertWillFail, _ChangesBalanceNotZero };
enum class TWarningReason {
  _WarningReasonNone,
  _AssetHasNoFastGDRecs,
  _AssetDebitedThisFastGDRecIsMissing,
  _AssetDebitedSomeFastGDRecsAreMissing
};
enum class TSkipReason {
  _SkipReasonNone,
  _DisplayOnlyLineDetected,
  _InOutLineDetected,
  _SkipLineWithWarning
};

struct TgbrItem {
  String gbr_bcode, gbr_fnr, gbr_enr, gbr_kt;
  double gbr_skt = 0;
  int32_t gbr_inout = 0;
  double gbr_eignahlf = 0;
  uint32_t gbr_kdagur = 0, gbr_fdagur = 0;
  bool LineIsAnnotated = false, LineHasError = false;
  TErrorReason ErrorReason = TErrorReason::_ErrorReasonNone;
  bool LineHasWarning = false;
  TWarningReason WarningReason = TWarningReason::_WarningReasonNone;
  bool LineHasPairLine = false, SkipThisSpecialLine = false;
  TSkipReason SkipReason = TSkipReason::_SkipReasonNone;
  double HeildarSkattHlutfallBreytingar = 0;
};

struct TdItem {
  String d_bcode, d_fnr, d_enr, d_kt;
  double d_totgjold = 0;
  String d_gregla;
  int32_t d_fjgjd = 0, d_nrgj = 0;
  uint32_t d_gd = 0, d_ed = 0;
  double d_gr = 0;
};

struct TBookingSumItem {
  String GroupId;  // empty on the discount and counter-entry lines
  String Description, Dim1, GLAccount;
  double Amount = 0;  // signed; the lines of one list sum to zero
  String ErrorMsg;    // empty when the line can be booked
};

struct TCustItem {
  String Number{}, Name{}, Addr1{}, Zip{}, ZipName{};
};

enum class TChangeAction { _Insert, _Delete, _Modify };

struct TAllocItem {
  String Number, AssetId, OwnerNumber, CustomerNumber;
  double SumAmount = 0;
  String RuleId;
  int32_t DueDateCount = 0, DueDateNumber = 0;
  uint32_t DueDate = 0, DeadLineDate = 0;
  double Amount = 0;
  String Text;  // at most 40 characters
  String FullText;
  int32_t FullLength = 0;
  String CustName;
  TChangeAction ChangeAction = TChangeAction::_Insert;
  String ChangeComment;
  int32_t ChangeRecId = -1;
  int32_t IndexOfRecordToBeModified = -1;
  bool ModifyWillFollowInsert = false;
  int32_t RecIdAfterInsert = 0;
  double NewRecSkattHlutfall = 0;
  double HeildarSkattHlutfallBreytingar = 0;
};

struct TDueDateSumItem {
  uint32_t DueDate = 0;
  double AmountSum = 0;
};

// Unassigned (nullopt) until built; distinct from a list built empty.
template <class Item>
using TFastegjList = std::optional<std::vector<Item>>;

class TFastegjController {
 public:
  // Opens the tables on the calling thread's company database.
  explicit TFastegjController(TFastegjMessageSink& messages);
  ~TFastegjController();
  TFastegjController(const TFastegjController&) = delete;
  TFastegjController& operator=(const TFastegjController&) = delete;

  // The raw files by control number 16410 (0 nowhere, 1 a folder, 2 blobs of the GLFASTAL row).
  // The number must be 7 ASCII digits, else a clear error and nothing touched. All five or none.
  void SaveAll5CsvStringLists(const String& alagningNr, int32_t glFastAlRecordId,
                              const TCsvStringList& d, const TCsvStringList& f,
                              const TCsvStringList& g, const TCsvStringList& gbr,
                              const TCsvStringList& gjoldteg);
  void LoadAll5CsvStringLists(const String& alagningNr, int32_t glFastAlRecordId,
                              TCsvStringList& d, TCsvStringList& f, TCsvStringList& g,
                              TCsvStringList& gbr, TCsvStringList& gjoldteg);
  bool All5SavedStringListsExist(const String& alagningNr, int32_t glFastAlRecordId);

  // Parses the files (line 0 the header) into the seven raw lists, re-orders the payer changes
  // and warns on the cross-checks. A malformed file raises naming file, line, column and text,
  // and leaves the raw lists empty and the derived ones unassigned.
  void ProcessAll5CsvStringLists(const TCsvStringList& gjoldteg, const TCsvStringList& gbr,
                                 const TCsvStringList& d, const TCsvStringList& f,
                                 const TCsvStringList& g);

  void CurrentlyLoadedAlagningNr(String& number) const;
  bool CurrentlyLoadedAlagningIsUpphafsAlagning() const;
  bool CurrentlyLoadedAlagningIsManadarAlagning() const;
  static void NumerVidkomandiUpphafsAlagningar(const String& alagningNr, String& number);
  void FindAssetName(const String& assetNumber, String& name) const;
  void FindTaxDescription(const String& taxCode, String& description) const;
  double FindTaxAmount(const String& assetNumber, const String& payer) const;
  double FindDiscount(const String& assetNumber, const String& payer) const;

  // Booking sums and new customers of the parsed files; the registers of the year's initial
  // assessment (N0). A save that fails shows its error and stores nothing.
  void MakeBookingSumsListFromRawData();
  void MakeNewCustListFromRawData();
  void SaveCustListToARCust();
  bool SaveGbrToGLFastEGTable();
  bool SaveGToGLFastSkTable();
  bool IncompleteFastALFound();
  int32_t MaxRegularDueDate(const String& initialNumber);
  int32_t SniffLateAllocationsCount(const String& initialNumber);
  int32_t SniffRevenueDate() const;
  bool FindRevenueGroupSetup(const String& taxCode, String& dim1, String& glAccount);
  void CheckBookingSetup(const String& dim1, const String& glAccount, String& text);
  static void OwnerHistoryWarningText(String& text);

  // Due-date allocations of an initial or monthly assessment. A make that fails (a text that
  // cannot be shortened, more than 12 due dates, sums that differ) raises and leaves AllocList
  // and DueDatesSumList unassigned; the saves refuse an unassigned list.
  void MakeAllocListFromRawData();
  void SaveAllocListToGLFastGD();
  void DreifaDeleteUpphaed(size_t first, size_t last);
  // A change assessment: the payer changes annotated, then the changes to stored allocations.
  void AnnotateRawGbr(const String& n0);
  void AnalyseGbrAssetGroup(const String& n0, size_t first, size_t last);
  bool RawGbrIsAnnotated() const;
  bool RawGbrIsErrorFree() const;
  bool RawGbrIsWarningFree() const;
  // Builds its own items as MakeAllocListFromRawData does; any failure of that or of the changes
  // is shown as an error and answers false with both lists unassigned.
  bool MakeAllocChangesListFromRawData();
  void SaveAllocChangesListToGLFastGD();
  // On the initial assessment row the lookup table holds.
  bool DueDateIsDebited(uint32_t dueDate);
  uint32_t NextDueDateToBeDebited();
  bool AllDueDatesOfAssetDebited(const String& number, const String& asset);
  bool AllDueDatesOfAssetShareDebited(const String& number, const String& asset,
                                      const String& payer);

  // Whether the due date is journalized in the assessment row's slots (a later slot decides).
  static bool FasteignagjDueDateIsDebited(uint32_t dueDate, const GLFastALObject* assessment);

  TFastegjList<TgjoldtegItem> gjoldtegList;
  TFastegjList<TgItem> gList, gList_Summur;
  TFastegjList<TfItem> fList;
  TFastegjList<TgbrItem> gbrList;
  TFastegjList<TdItem> dList, dList_Summur;
  TFastegjList<TBookingSumItem> BookingSumList;
  TFastegjList<TCustItem> CustList;
  TFastegjList<TAllocItem> AllocList;
  TFastegjList<TDueDateSumItem> DueDatesSumList;
  bool fCustSavePerformed = false;
  bool fAllocationSavePerformed = false;
  bool fAllocationChangesSavePerformed = false;
  bool fGbr_DefragPerformed = false;

 private:
  void ClearRawLists();
  double SumOfCharges(const String& assetNumber, const String& payer,
                      double TgItem::*amount) const;
  void ParseAll(const TCsvStringList& gjoldteg, const TCsvStringList& gbr,
                const TCsvStringList& d, const TCsvStringList& f, const TCsvStringList& g);
  void DefragGbrList();
  void RunCrossChecks();
  void ClearDerivedLists();
  // N0 of the loaded files; a clear error when the loaded number has none.
  String RequiredInitialNumber() const;
  void InsertOwnerRow(const String& n0, const TgbrItem& row);
  void DeleteLeavingOwners(const String& n0);
  void SaveOwnerRows(const String& n0);
  void SaveChargeRows(const String& n0);
  void MakeAllocItems(const String& n0, bool withCollisions);
  void BuildAllocItems(const String& n0, int32_t& cutNames);
  bool AddCollisionCancels(const String& n0);
  void SpreadCancellations();
  void BuildDueDateSums(bool withCancels);
  bool FindInitialAssessment(const String& n0);
  void CheckAllocListSavable() const;
  bool LookupRowReady(const char16_t* function);
  bool AllStoredDueDatesDebited(int32_t index, const std::vector<Variant>& key);
  void ClearAnnotations();
  void AddLeavingCancels(const String& n0, std::vector<uint32_t>& dueDates, bool& prepaidFound);
  void AddEnteringItems(const String& n0, const std::vector<uint32_t>& dueDates);
  void PlaceStoredChanges(const String& n0, std::vector<uint32_t>& dueDates, bool& prepaidFound);
  void ShareAndRound(std::vector<TAllocItem>& made);
  void PlacePostponedChanges(const String& n0, uint32_t lastRegular);
  void PlaceChangesOfCancelled();
  void BuildAllocChanges(const String& n0);

  TFastegjMessageSink& fMessages;
  std::unique_ptr<TTableGLFastGD> fGLFastGDTable;
  std::unique_ptr<TTableGLFastAL> fGLFastALTableLookup;
  std::unique_ptr<TTableGeGroups> fGEGroupsTable;
  std::unique_ptr<TTableARCustomer> fARCustTable;
  std::unique_ptr<TTableGLFastEG> fGLFastEGTable;
  std::unique_ptr<TTableGLFastSk> fGLFastSkTable;
};

}  // namespace brennic
