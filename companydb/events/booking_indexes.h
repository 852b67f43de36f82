// Indexes and stored values that more than one event-booking service reads.
#pragma once

#include <cstdint>

namespace brennic::events {

// Resource bookings.
inline constexpr int32_t kResourceBookingOfBookingIndex = 2;  // BookingNumber, owner, room
inline constexpr int32_t kAllocatedRoomsIndex = 20;           // ResourceLinkMasterRecId
// Booking sale lines and participants, by the booking's RecordId.
inline constexpr int32_t kSaleLinesOfBookingIndex = 1;
inline constexpr int32_t kParticipantsOfBooking = 1;
inline constexpr int32_t kParticipantsByNumber = 6;

// PERSISTENT: the memo kind of a booking's memos; a sale line's InvoiceStatus (_cbEMNoInvoice).
inline constexpr int32_t kBookingMemoKind = 0;
inline constexpr int32_t kNoInvoice = 0;
// PERSISTENT: a resource group's ResourceType (TComboBox_EMResourceGroupType) for hotel rooms.
inline constexpr int32_t kResourceTypeHotelRoom = 1;

}  // namespace brennic::events
