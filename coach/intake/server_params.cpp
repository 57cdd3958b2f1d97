// Positional scanning of the three parameter messages.
#include "coach/intake/server_params.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <type_traits>

#include "settings/settings.h"

namespace {

// Scans text like sscanf with the format PREFIX followed by " %d" or " %lf"
// per slot: white space before each value may be any amount, including none;
// the scan stops at the first value that does not fit, leaving the rest as
// they were.
template <size_t N>
void scanPositional(std::string_view message, const char* prefix,
                    const std::array<ParamSlot, N>& slots) {
  // sscanf reads up to a zero byte: the message is scanned in a copy.
  const std::string text(message);
  size_t prefixLength = std::strlen(prefix);
  if (std::strncmp(text.c_str(), prefix, prefixLength) != 0) return;
  const char* p = text.c_str() + prefixLength;
  for (const ParamSlot& slot : slots) {
    int consumed = 0;
    int read = slot.isInteger
                   ? std::sscanf(p, " %d%n", static_cast<int*>(slot.address), &consumed)
                   : std::sscanf(p, " %lf%n", static_cast<double*>(slot.address), &consumed);
    if (read != 1) return;
    p += consumed;
  }
}

template <size_t N>
double valueAt(const std::array<ConstParamSlot, N>& slots, int position) {
  if (position < 1 || position > static_cast<int>(N)) return 0;
  const ConstParamSlot& slot = slots[position - 1];
  return slot.isInteger ? *static_cast<const int*>(slot.address)
                        : *static_cast<const double*>(slot.address);
}

// The slots of a record (const for reading, else for filling), appended run by
// run of values of one type.
template <typename Record, size_t N>
class SlotList {
 public:
  using Slot = std::conditional_t<std::is_const_v<Record>, ConstParamSlot, ParamSlot>;

  // Appends count slots of consecutive values starting at first.
  template <typename T>
  SlotList& add(T* first, int count) {
    for (int i = 0; i < count; ++i) {
      slots[next++] = Slot{first + i, std::is_same_v<std::remove_const_t<T>, int>};
    }
    return *this;
  }
  std::array<Slot, N> done() const { return slots; }

 private:
  std::array<Slot, N> slots{};
  size_t next = 0;
};

template <typename Record>
auto serverSlots(Record& r) {
  return SlotList<Record, 97>()
      .add(r.values1to20, 20)
      .add(&r.value21, 1)
      .add(r.values22to54, 33)
      .add(&r.value55, 1)
      .add(r.values56to57, 2)
      .add(r.values58to62, 5)
      .add(&r.adviceInterval, 1)
      .add(r.values64to82, 19)
      .add(r.values83to93, 11)
      .add(r.values94to97, 4)
      .done();
}

template <typename Record>
auto playerParamSlots(Record& r) {
  return SlotList<Record, 19>().add(r.values1to3, 3).add(r.values4to19, 16).done();
}

template <typename Record>
auto playerTypeSlots(Record& r) {
  return SlotList<Record, 12>().add(&r.id, 1).add(r.values2to12, 11).done();
}

}  // namespace

std::array<ParamSlot, 97> Serverparam::slots() {
  return serverSlots(*this);
}

std::array<ConstParamSlot, 97> Serverparam::slots() const {
  return serverSlots(*this);
}

Serverparam::Serverparam(std::string_view text) {
  scanPositional(text, "(server_param", slots());
  if (verbose) std::cout << "Serverparam created." << std::endl;
}

double Serverparam::value(int position) const {
  return valueAt(slots(), position);
}

std::array<ParamSlot, 19> Playerparam::slots() {
  return playerParamSlots(*this);
}

std::array<ConstParamSlot, 19> Playerparam::slots() const {
  return playerParamSlots(*this);
}

Playerparam::Playerparam(std::string_view text) {
  scanPositional(text, "(player_param", slots());
  if (verbose) std::cout << "Playerparam created." << std::endl;
}

double Playerparam::value(int position) const {
  return valueAt(slots(), position);
}

std::array<ParamSlot, 12> Playertype::slots() {
  return playerTypeSlots(*this);
}

std::array<ConstParamSlot, 12> Playertype::slots() const {
  return playerTypeSlots(*this);
}

Playertype::Playertype(std::string_view text) {
  scanPositional(text, "(player_type", slots());
  if (verbose) std::cout << id << ". Playertype created." << std::endl;
}

double Playertype::value(int position) const {
  return valueAt(slots(), position);
}
