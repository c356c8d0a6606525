// What a net's name says about a supply rail: whether it is a ground, the
// voltage it spells (+5V, 3V3, +3.3V, VCC_1V8, -12V, +12VA, P3V3, any case),
// and the 8.3 DOS name of the rail's DataFile (P5V, P3V3, N12V, VCC).
#pragma once
#include <optional>
#include <string>

namespace vlt {

// The name without the path of sheet names a local net carries ("/power/+5V" is "+5V").
std::string RailBaseName(const std::string& net);
// A ground: a name that begins or ends with GND, VSS, VSSA or 0V, in any case.
bool IsGroundNet(const std::string& net);
// The voltage the name spells; none when it spells none (VCC, VDD, VBUS).
std::optional<double> RailVoltsFromName(const std::string& net);
// The stem of the rail's DataFile: at most 8 characters of A-Z, 0-9 and _, a leading
// + as P and - as N, a decimal point as V ("+3.3V" is P3V3).
std::string RailFileStem(const std::string& net);

}  // namespace vlt
