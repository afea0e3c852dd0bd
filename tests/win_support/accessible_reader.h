// Reads a window's accessible object as a screen reader does: through
// AccessibleObjectFromWindow, property by property, for the Windows tests.
// The thread must be in a COM apartment (CoInitialize).
#pragma once

#include <windows.h>
// oleacc.h builds on the declarations of windows.h.
#include <oleacc.h>

#include <string>

namespace glossa::wintest {

class AccessibleReader {
 public:
  explicit AccessibleReader(HWND window) {
    void* object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), &object))) {
      object_ = static_cast<IAccessible*>(object);
    }
  }
  ~AccessibleReader() {
    if (object_) object_->Release();
  }
  AccessibleReader(const AccessibleReader&) = delete;
  AccessibleReader& operator=(const AccessibleReader&) = delete;

  bool Found() const { return object_ != nullptr; }

  // Text properties as UTF-8; "<none>" when the object gives no string.
  std::string Name(LONG child = CHILDID_SELF) const {
    return Text([&](BSTR* text) { return object_->get_accName(Child(child), text); });
  }
  std::string Value(LONG child = CHILDID_SELF) const {
    return Text([&](BSTR* text) { return object_->get_accValue(Child(child), text); });
  }
  // Role and state numbers; -1 when the object gives none.
  LONG Role(LONG child = CHILDID_SELF) const {
    return Number([&](VARIANT* v) { return object_->get_accRole(Child(child), v); });
  }
  LONG State(LONG child = CHILDID_SELF) const {
    return Number([&](VARIANT* v) { return object_->get_accState(Child(child), v); });
  }
  LONG ChildCount() const {
    LONG count = -1;
    return object_ && SUCCEEDED(object_->get_accChildCount(&count)) ? count : -1;
  }
  // The child that has the focus or the selection; -1 for none.
  LONG Focus() const {
    return Number([&](VARIANT* v) { return object_->get_accFocus(v); });
  }
  LONG Selection() const {
    return Number([&](VARIANT* v) { return object_->get_accSelection(v); });
  }
  RECT Location(LONG child = CHILDID_SELF) const {
    LONG left = 0, top = 0, width = 0, height = 0;
    if (object_) object_->accLocation(&left, &top, &width, &height, Child(child));
    return {left, top, left + width, top + height};
  }

 private:
  static VARIANT Child(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
  }
  template <typename Get>
  std::string Text(Get get) const {
    BSTR text = nullptr;
    if (!object_ || get(&text) != S_OK || !text) return "<none>";
    const int length = static_cast<int>(SysStringLen(text));
    std::string utf8(static_cast<size_t>(length) * 3, '\0');
    utf8.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(),
                                                        static_cast<int>(utf8.size()), nullptr, nullptr)));
    SysFreeString(text);
    return utf8;
  }
  template <typename Get>
  LONG Number(Get get) const {
    VARIANT v;
    VariantInit(&v);
    if (!object_ || FAILED(get(&v)) || v.vt != VT_I4) {
      VariantClear(&v);
      return -1;
    }
    return v.lVal;
  }

  IAccessible* object_ = nullptr;
};

}  // namespace glossa::wintest
