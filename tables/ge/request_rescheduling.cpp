// Rescheduling (request_table.h): when a request's slot changes, the worker's following movable
// requests move by the minutes the change takes or frees. Runs inside the post's transaction;
// the moved rows post through a write copy whose Reschedule is off, so one post never
// reschedules twice. Times are the system's date-time doubles, counted in whole minutes.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "tables/ge/request_table.h"

namespace brennic {
namespace {

// PERSISTENT: the stored status of a finished request; index 6 leads with (RequestType,
// Scheduled, Worker, DateTimeFrom); index 1 of the job-phase links with (PhaseId, JobNumber).
constexpr int32_t kStatusFinished = 3;
constexpr int32_t kRequestsByWorkerAndStart = 6;
constexpr int32_t kPhaseLinksByPhaseAndJob = 1;
constexpr double kMinutesPerDay = 24.0 * 60.0;

// Whole minutes from one time to another, never negative. Counted from rounded seconds, so that
// 10:00 less 9:00 is 60 and not the 59.999... of the doubles.
int32_t MinutesBetween(double from, double to) {
  const double seconds = std::round(std::fabs(to - from) * kMinutesPerDay * 60.0);
  return static_cast<int32_t>(seconds / 60.0);
}

double AddMinutes(double time, int32_t minutes) { return time + minutes / kMinutesPerDay; }

using TSlot = TTableGeRequest::TSlot;

int32_t Duration(const TSlot& slot) { return MinutesBetween(slot.DateTimeFrom, slot.DateTimeTo); }

// A request that keeps its place: not scheduled (and not being switched off), locked or done.
bool IsFixedRequest(const TSlot& slot, const TSlot& old) {
  return (!slot.Scheduled && slot.Scheduled == old.Scheduled) || slot.Locked ||
         slot.Status == kStatusFinished;
}

String WorkerKey(const String& worker) { return TrimLeftChar(worker, u' '); }

// The minutes to move the previous or the current worker's requests by.
int32_t ShiftMinutes(const TSlot& slot, const TSlot& old, bool previousWorker) {
  if (slot.Worker != old.Worker) return previousWorker ? Duration(old) : Duration(slot);
  const int32_t duration = Duration(slot);
  if (slot.DateTimeFrom != old.DateTimeFrom && duration == Duration(old)) return duration;
  return std::abs(duration - Duration(old));
}

// A row of the read copy as the walk found it, with where the write copy finds it again.
struct TFollowing {
  TSlot slot;
  int32_t recordId;
  TvqTableBookmark bookmark;
};

}  // namespace

TTableGeRequest& TTableGeRequest::PrivateCopy(TTableGeRequest*& copy) {
  if (copy == nullptr) {
    auto made = std::make_unique<TTableGeRequest>();
    made->SetRequestType(fRequestType);
    made->SetBoolProp(tbpDoNotCalcFields, true);
    made->SetDatabase(Database());
    copy = made.release();  // the database frees it should it go first
  }
  if (!copy->Active()) copy->Open();
  return *copy;
}

void TTableGeRequest::RescheduleRequests(const TSlot& old) {
  TSlot slot = CurrentSlot();
  if (IsFixedRequest(slot, old)) return;
  PrivateCopy(fGeRequestTableLookUp);
  PrivateCopy(fGeRequestTableEdit);
  GeRequestObject& o = *Obj();
  TvqDefaultDatabase* company = Company();
  if (slot.NumberOfWorkers != old.NumberOfWorkers && company != nullptr) {
    TvqTable& links = tables::PjJobPhaseLink(*company);
    links.SetIndexNumber(kPhaseLinksByPhaseAndJob);
    if (links.Findkey({o.PhaseId()->GetAsVariant(), o.JobNumber()->GetAsVariant()}) &&
        !WorkerKey(slot.Worker).empty()) {
      const double hours = links.vqFieldByName(u"EstimatedTime")->GetAsFloat();
      const double wholeHours = std::trunc(hours);
      const int32_t minutes = static_cast<int32_t>(wholeHours) * 60 +
                              static_cast<int32_t>(std::trunc((hours - wholeHours) * 60.0));
      if (minutes <= 0) return;
      // The slot length has no value: the post fails before anything is written.
      if (slot.NumberOfWorkers == 0) {
        throw Exception(u"NumberOfWorkers er 0: ekki hægt að reikna lengd beiðnar " +
                        o.RequestId()->GetAsString() + u".");
      }
      const double perWorker = std::nearbyint(static_cast<double>(minutes) / slot.NumberOfWorkers);
      o.DateTimeTo()->SetAsDateTime(AddMinutes(slot.DateTimeFrom, static_cast<int32_t>(perWorker)));
      slot = CurrentSlot();
    }
  }
  if (slot.Worker != old.Worker) {
    ShiftWorkerRequests(old, WorkerKey(old.Worker), true, ShiftMinutes(slot, old, true));
  }
  ShiftWorkerRequests(old, WorkerKey(slot.Worker), false, ShiftMinutes(slot, old, false));
}

void TTableGeRequest::ShiftWorkerRequests(const TSlot& old, const String& worker,
                                          bool previousRun, int32_t minutes) {
  const TSlot slot = CurrentSlot();
  const bool workerChanged = slot.Worker != old.Worker;
  const double startLimit = previousRun ? EncodeDate(9999, 12, 31) : slot.DateTimeFrom;
  double prevEnd = old.DateTimeTo;
  if ((workerChanged && !previousRun) ||
      (slot.DateTimeFrom < old.DateTimeFrom && (JumpingRequests || !workerChanged))) {
    prevEnd = slot.DateTimeFrom;
  }
  // The walk's rows are read before any moves: a row moved later in time must not be met, and
  // moved, a second time.
  TTableGeRequest& reader = *fGeRequestTableLookUp;
  const Variant type = Variant::Integer(static_cast<int32_t>(fRequestType));
  reader.SetIndexNumber(kRequestsByWorkerAndStart);
  reader.SetRange({type, Variant::Boolean(true), Variant::Str(worker),
                   Variant::Int64(static_cast<int64_t>(std::trunc(slot.DateTimeFrom)))},
                  {type, Variant::Boolean(true), Variant::Str(worker),
                   Variant::Integer(static_cast<int32_t>(MaxDateRec))});
  std::vector<TFollowing> rows;
  for (reader.First(); !reader.Eof(); reader.Next()) {
    rows.push_back({reader.CurrentSlot(), reader.RecordId()->GetAsInteger(),
                    reader.CurrentPosition()});
  }
  reader.CancelRange();
  const int32_t ownId = RecordId()->GetAsInteger();
  const int32_t newDuration = Duration(slot);
  TTableGeRequest& writer = *fGeRequestTableEdit;
  for (const TFollowing& row : rows) {
    if (minutes == 0) break;
    const TSlot& l = row.slot;
    if (IsFixedRequest(l, TSlot{}) || row.recordId == ownId || l.DateTimeFrom < prevEnd) {
      if (l.Scheduled && (l.Locked || l.Status == kStatusFinished)) minutes -= Duration(l);
      continue;
    }
    minutes -= MinutesBetween(prevEnd, l.DateTimeFrom);
    if (JumpingRequests && l.DateTimeFrom >= slot.DateTimeTo) minutes -= newDuration;
    if (minutes < 0) minutes = 0;
    const bool backwards =
        previousRun || l.DateTimeFrom < startLimit ||
        (JumpingRequests && l.DateTimeFrom <= slot.DateTimeTo) ||
        (slot.DateTimeTo < old.DateTimeTo && l.DateTimeFrom > old.DateTimeFrom && !workerChanged);
    const int32_t shift = backwards ? -minutes : minutes;
    prevEnd = l.DateTimeTo;
    writer.GotoBookmark(row.bookmark);
    writer.Edit();
    writer.Obj()->DateTimeFrom()->SetAsDateTime(AddMinutes(l.DateTimeFrom, shift));
    writer.Obj()->DateTimeTo()->SetAsDateTime(AddMinutes(l.DateTimeTo, shift));
    writer.Post();
  }
}

}  // namespace brennic
