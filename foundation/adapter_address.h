// The hardware address of the machine's first network adapter, a stable machine identifier.
// There is no NetBIOS here: the adapters are those of the network-device folder, the
// non-loopback ones with a real address, devices with hardware first, each group by name.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// The network-device folder; tests point it at a fake tree.
extern String NetworkAdaptersFolder;  // "/sys/class/net"

// Return codes of the adapter calls, with the NetBIOS values.
constexpr uint8_t kNrcGoodRet = 0x00;
constexpr uint8_t kNrcBadAdapter = 0x23;  // no adapter with that number

// buffer[0] = the number of adapters, buffer[1..] = their numbers.
uint8_t NetbiosEnumLana(uint8_t (&buffer)[256]);
// Nothing to reset: answers kNrcGoodRet for an adapter that exists.
uint8_t NetbiosResetAdapter(uint8_t adapter, uint8_t sessions, uint8_t names);
uint8_t NetbiosAdapterStatus(uint8_t adapter, uint8_t (&address)[6]);

// 12 lower-case hex digits, two per byte, no separators; empty when no adapter has an address.
String GetMACAddress();

}  // namespace brennic
