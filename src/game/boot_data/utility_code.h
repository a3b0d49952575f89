#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tide {

// Small helpers that the whole game shares. It keeps no state.
class UtilityCode : public Component {
 public:
  // --- Clips on an object

  // Plays the clip from its beginning at speed 1.
  static void SetAnimation(Object& obj, std::string_view anim_str);
  static bool CheckIsPlayAnimation(Object& obj, std::string_view anim_str);
  static void SetAnimationSpeed(Object& obj, std::string_view anim_str, float anim_speed);
  // Rewinds that clip and stops them all.
  static void StopAnimation(Object& obj, std::string_view anim_str);

  // --- The animator of an object

  static void SetAnimatorPlay(Object& obj, std::string_view str);
  static void CrossFade(Object& obj, std::string_view str);
  // Jumps to a point, from 0 to 1, of the current state.
  static void SetAnimatorStopMotion(Object& obj, float param);

  // --- Numbers

  // "999", "1.50K", "2.50M"; empty from a thousand million on.
  static std::string Num2Str(int num);
  // Whether two circles overlap.
  static bool HitCheck(float ax, float ay, float ar, float bx, float by, float br);
  // The velocity that throws a body from A to B at that elevation; zero when none does.
  static Vec3 CalcGotoTargetVelocity(const Vec3& pointA, const Vec3& pointB, float angle);

  // --- The device

  // "ja" or "en".
  std::string CheckLanguage(int _debug_lang) const;
  bool IsJapanese() const;
  void PlayVib(int param) const;
  bool CheckNetwork() const;
  // Seconds since 1970 in UTC, in decimal: a change of time zone moves it not at all.
  std::string GetNowUnixTime() const;
  void ReviewFromAOS();
  void ReviewFromiOS() {}
  void OpenPrivacyPolicy() const;
  void OpenTermsOfUse(const std::string& _lang) const;
  // Parts of the system's version text after "iPhone OS" or "iOS"; -1 for a part that is no number.
  int GetiOSMajorVersion() const;
  int GetiOSMinorVersion() const;
  bool IsIPad() const;
};

}  // namespace tide
