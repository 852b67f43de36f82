// The payer changes of a change assessment annotated before allocation: errors, warnings and
// rows set aside, asset by asset.
#include <cmath>

#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tables/gl/property_tax/allocation_rows.h"
#include "tables/gl/property_tax/property_tax_tables.h"

namespace brennic {
namespace {

using property_tax::NotZero;

// A row set aside is left out of the balance in BalanceAssetGroup and adds no payer in
// MakeNewCustListFromRawData.
void SetAside(TgbrItem& row, TSkipReason reason) {
  row.SkipThisSpecialLine = true;
  row.SkipReason = reason;
}

void ClearError(TgbrItem& row) {
  row.LineHasError = false;
  row.ErrorReason = TErrorReason::_ErrorReasonNone;
}

void SetError(TgbrItem& row, TErrorReason reason) {
  row.LineHasError = true;
  row.ErrorReason = reason;
}

void SetWarning(TgbrItem& row, TWarningReason reason) {
  row.LineHasWarning = true;
  row.WarningReason = reason;
}

String PercentText(double value) { return Format(u"%.2n", {value}); }

// 1. A leaving and an entering row of one payer pair up; 2. an entering payer who already has
// allocations only shows.
void PairAssetGroup(std::vector<TgbrItem>& rows, size_t first, size_t last) {
  // Looks through the asset's other rows for the payer of each leaving row. A payer leaving with
  // 50 and entering with 50 has no real change, and both rows are set aside; leaving with 50 and
  // entering with 25 makes a pair whose rows both stay in the balance.
  for (size_t l = first; l <= last; ++l) {
    TgbrItem& leaving = rows[l];
    if (leaving.gbr_inout != -1) continue;
    bool paired = false;
    for (size_t r = first; r <= last; ++r) {
      TgbrItem& other = rows[r];
      // Rows with a zero share are passed over, so they neither pair up nor count as duplicates.
      if (r == l || other.gbr_kt != leaving.gbr_kt || !NotZero(other.gbr_skt)) continue;
      if (other.gbr_inout == -1) {
        throw Exception(FormatCatalogMessage(
            u"Á ekki að geta gerst: Villa í gbr-línu %s, eign %s. Kennitalan %s er með tvær "
            u"linur með -1 og skattrósentu ekki núll.",
            {IntToStr(static_cast<int32_t>(r)), other.gbr_fnr, other.gbr_kt}, 3045027));
      }
      if (other.gbr_inout != 1) continue;
      if (paired) {
        throw Exception(FormatCatalogMessage(
            u"Á ekki að geta gerst: Villa í gbr-línu %s, eign %s. Kennitalan %s er með tvær "
            u"linur með +1 og skattrósentu ekki núll.",
            {IntToStr(static_cast<int32_t>(r)), other.gbr_fnr, other.gbr_kt}, 3045028));
      }
      paired = true;
      leaving.LineHasPairLine = other.LineHasPairLine = true;
      // The stored allocations that raised this error are those of the same payer's leaving row,
      // so they are expected and no obstacle here.
      if (other.ErrorReason == TErrorReason::_InsertWillFail) ClearError(other);
      if (std::fabs(leaving.gbr_skt - other.gbr_skt) < 0.01) {
        SetAside(leaving, TSkipReason::_InOutLineDetected);
        SetAside(other, TSkipReason::_InOutLineDetected);
      }
    }
  }
  // 2. An entering payer who already has allocations only shows.
  for (size_t i = first; i <= last; ++i) {
    TgbrItem& row = rows[i];
    if (row.gbr_inout == 1 && NotZero(row.gbr_skt) && !row.LineHasPairLine &&
        row.ErrorReason == TErrorReason::_InsertWillFail) {
      SetAside(row, TSkipReason::_DisplayOnlyLineDetected);
      ClearError(row);
    }
  }
}

// 5. What leaves and what enters must balance; 6. the entering total goes on every row that takes part.
void BalanceAssetGroup(TFastegjMessageSink& messages, std::vector<TgbrItem>& rows, size_t first,
                       size_t last) {
  // Shares are added without sign in each direction, so equal sums mean balance. Leaving rows of
  // 33.33 three times against an entering 100 differ by 0.01 and pass; 66.66 against 66.70 differs
  // by 0.04 and fails.
  const String asset = rows[first].gbr_fnr;
  double minus = 0, plus = 0;
  for (size_t i = first; i <= last; ++i) {
    const TgbrItem& row = rows[i];
    if (!NotZero(row.gbr_skt) || row.SkipThisSpecialLine) continue;
    if (row.gbr_inout == -1) minus += row.gbr_skt;
    if (row.gbr_inout == 1) plus += row.gbr_skt;
  }
  if (std::fabs(minus - plus) > 0.02) {
    // The imbalance belongs to the asset as a whole, so its rows all get the error, including
    // those set aside, and an earlier reason is replaced. The work goes on with the next asset.
    for (size_t i = first; i <= last; ++i) SetError(rows[i], TErrorReason::_ChangesBalanceNotZero);
    messages.Information(FormatCatalogMessage(
        u"Á ekki að geta gerst: Villa í Gbr-línu %s, eign %s. Mínus breyting er %s prósent en "
        u"Plús breyting er hins vegar %s prósent. Mismunur %s.",
        {IntToStr(static_cast<int32_t>(last)), asset, PercentText(minus), PercentText(plus),
         PercentText(plus - minus)},
        3045030));
  }
  for (size_t i = first; i <= last; ++i) {
    if (NotZero(rows[i].gbr_skt) && !rows[i].SkipThisSpecialLine) {
      rows[i].HeildarSkattHlutfallBreytingar = plus;
    }
  }
}

}  // namespace

// A hit leaves the lookup table on the initial assessment's row, which the due-date questions read
// afterwards. A miss has already been shown as an error, so the caller just stops.
bool TFastegjController::FindInitialAssessment(const String& n0) {
  fGLFastALTableLookup->SetIndexNumber(kAssessmentsByNumber);
  if (fGLFastALTableLookup->Findkey({Variant::Str(n0)})) return true;
  fMessages.Error(FormatCatalogMessage(
      u"Villa - Mistókst að sækja uphafsálagningu með auðkennið: %s", {n0}, 3042973));
  return false;
}

// Lets the annotation be run again: an old skip flag would keep a row out of the balance, and an
// old error would survive. The list must be assigned, as it is used without a test.
void TFastegjController::ClearAnnotations() {
  for (TgbrItem& row : *gbrList) {
    row.LineIsAnnotated = false;
    ClearError(row);
    row.LineHasWarning = false;
    row.WarningReason = TWarningReason::_WarningReasonNone;
    row.LineHasPairLine = false;
    row.SkipThisSpecialLine = false;
    row.SkipReason = TSkipReason::_SkipReasonNone;
    row.HeildarSkattHlutfallBreytingar = 0;
  }
}

// Marks each row from the stored allocations, then judges the rows asset by asset, then shows at
// most one summary message. If the initial assessment is not found it returns before anything is
// cleared, so earlier annotations stay as they were.
void TFastegjController::AnnotateRawGbr(const String& n0) {
  if (!FindInitialAssessment(n0)) return;
  if (!gbrList) throw Exception(u"Greiðendabreytingar hafa ekki verið lesnar");
  ClearAnnotations();
  const bool plain =
      CurrentlyLoadedAlagningIsUpphafsAlagning() || CurrentlyLoadedAlagningIsManadarAlagning();
  for (TgbrItem& row : *gbrList) {
    row.LineIsAnnotated = true;
    // Initial and monthly assessments, and rows with a zero share, are marked as annotated without
    // a look at the stored allocations.
    if (plain || !NotZero(row.gbr_skt)) continue;
    bool stored = false;
    ForEachStoredAllocation(*fGLFastGDTable, kAllocationsByPayer,
                            {Variant::Str(n0), Variant::Str(row.gbr_kt), Variant::Str(row.gbr_fnr)},
                            [&](TvqTable&) { stored = true; });
    // These errors are provisional. The asset analysis below lifts them where a pair, an asset
    // without allocations or a fully debited asset explains them.
    if (row.gbr_inout == -1 && !stored) SetError(row, TErrorReason::_DeleteWillFail);
    if (row.gbr_inout == 1 && stored) SetError(row, TErrorReason::_InsertWillFail);
  }
  std::vector<TgbrItem>& rows = *gbrList;
  // Groups are runs of neighbouring rows, so assets A, A, B give the ranges 0 to 1 and 2 to 2. The
  // list must already be ordered by asset, or one asset would be balanced in separate pieces.
  for (size_t first = 0; first < rows.size();) {
    size_t last = first;
    while (last + 1 < rows.size() && rows[last + 1].gbr_fnr == rows[first].gbr_fnr) ++last;
    AnalyseGbrAssetGroup(n0, first, last);
    first = last + 1;
  }
  if (!RawGbrIsErrorFree()) {
    fMessages.Information(FormatCatalogMessage(
        u"Villur í gjaldendabreytingum, skoða þarf gbr-listan og útkkýringartexta sem byrja á "
        u"\"Villa:\"",
        {}, 3046015));
  } else if (!RawGbrIsWarningFree()) {
    fMessages.Information(FormatCatalogMessage(
        u"Það eru ábendingar í gjaldendabreytingum. Rétt er að yfirfara allar ábendingar til "
        u"öryggis. %sSjá gbr-lista og dálk \"Útskýringartexti\". Þarf að skoða allar "
        u"athugasemdir sem byrja á \"Ábending:\"",
        {String(u"\n")}, 3046016));
  }
}

void TFastegjController::AnalyseGbrAssetGroup(const String& n0, size_t first, size_t last) {
  std::vector<TgbrItem>& rows = *gbrList;
  PairAssetGroup(rows, first, last);
  const String asset = rows[first].gbr_fnr;
  // Asked twice, since step 3 clears the errors it looks for; once that step has acted, step 4 is
  // not entered.
  const auto leavingWithoutRows = [&] {
    for (size_t i = first; i <= last; ++i) {
      if (rows[i].gbr_inout == -1 && rows[i].ErrorReason == TErrorReason::_DeleteWillFail) {
        return true;
      }
    }
    return false;
  };
  // 3. and 4. An asset without allocations, or one fully debited, only warns.
  if (leavingWithoutRows()) {
    bool anyStored = false;
    // The key has no payer, so this asks whether the asset has allocations for anyone, not just
    // for the one leaving.
    ForEachStoredAllocation(*fGLFastGDTable, kAllocationsByKey,
                            {Variant::Str(n0), Variant::Str(asset)},
                            [&](TvqTable&) { anyStored = true; });
    if (!anyStored) {
      for (size_t i = first; i <= last; ++i) {
        ClearError(rows[i]);
        SetWarning(rows[i], TWarningReason::_AssetHasNoFastGDRecs);
        SetAside(rows[i], TSkipReason::_SkipLineWithWarning);
      }
    }
  }
  if (leavingWithoutRows() && AllDueDatesOfAssetDebited(n0, asset)) {
    for (size_t i = first; i <= last; ++i) {
      TgbrItem& row = rows[i];
      // Must be read before ClearError resets the reason it depends on. It separates the row whose
      // allocation is missing from the others of the same asset.
      const bool missing =
          row.gbr_inout == -1 && row.ErrorReason == TErrorReason::_DeleteWillFail;
      SetWarning(row, missing ? TWarningReason::_AssetDebitedThisFastGDRecIsMissing
                              : TWarningReason::_AssetDebitedSomeFastGDRecsAreMissing);
      ClearError(row);
      SetAside(row, TSkipReason::_SkipLineWithWarning);
    }
  }
  // Comes last because it counts only rows not set aside. After step 3 or 4 nothing is left to
  // count, both sums are zero and no imbalance is reported.
  BalanceAssetGroup(fMessages, rows, first, last);
}

// An unassigned list is not annotated, while an empty one is.
bool TFastegjController::RawGbrIsAnnotated() const {
  if (!gbrList) return false;
  for (const TgbrItem& row : *gbrList) {
    if (!row.LineIsAnnotated) return false;
  }
  return true;
}

// Also true for an unassigned list and for rows not yet annotated, so the answer means something
// only together with RawGbrIsAnnotated.
bool TFastegjController::RawGbrIsErrorFree() const {
  if (!gbrList) return true;
  for (const TgbrItem& row : *gbrList) {
    if (row.LineHasError) return false;
  }
  return true;
}

// Looks at warnings alone: a group whose errors were turned into warnings fails here but can pass
// RawGbrIsErrorFree.
bool TFastegjController::RawGbrIsWarningFree() const {
  if (!gbrList) return true;
  for (const TgbrItem& row : *gbrList) {
    if (row.LineHasWarning) return false;
  }
  return true;
}

}  // namespace brennic
