// Accessible objects of the program's own controls, for screen readers. A
// control answers WM_GETOBJECT for its client area with an object derived
// from AccessibleProxy, which is built on the system's standard object of the
// same window: what the control does not say itself (its parent, location,
// navigation among the dialog's controls, hit test, help) comes from there.
// The control's own children are numbered 1 .. ChildCount().
#pragma once

#include <windows.h>
// oleacc.h builds on the declarations of windows.h.
#include <oleacc.h>

#include <string>

namespace glossa {

class AccessibleProxy : public IAccessible {
 public:
  explicit AccessibleProxy(HWND window);
  virtual ~AccessibleProxy();
  AccessibleProxy(const AccessibleProxy&) = delete;
  AccessibleProxy& operator=(const AccessibleProxy&) = delete;

  // IUnknown.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: no type information; readers call IAccessible directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

  // IAccessible. For the control itself each call goes to the standard
  // object; the control's children have no description, help, shortcut,
  // default action or neighbours.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 protected:
  HWND window() const { return window_; }
  // Whether the control still exists; a reader may hold an object longer.
  virtual bool Alive() const;
  // The control's own children, numbered from 1.
  virtual LONG ChildCount() const { return 0; }

  static bool IsSelf(const VARIANT& child);
  bool IsOwnChild(const VARIANT& child) const;
  // S_OK for the control itself or one of its children, E_INVALIDARG for
  // any other id, and RPC_E_DISCONNECTED once the control is gone.
  HRESULT Check(const VARIANT& child) const;
  IAccessible* standard() const { return standard_; }

 private:
  // For the control itself the standard object's answer, for one of its
  // children S_FALSE (nothing to say).
  template <typename Call>
  HRESULT Forward(const VARIANT& child, Call call) const;

  LONG references_ = 1;
  HWND window_;
  IAccessible* standard_ = nullptr;
};

// WM_GETOBJECT of a control: for its client area the object make() builds,
// handed over by LresultFromObject; for every other object (and when make()
// fails) the default window procedure's answer, so the system supplies its
// own.
LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, AccessibleProxy* (*make)(HWND));

// Strings and numbers as IAccessible hands them out. A null or empty text
// gives S_FALSE and no string.
HRESULT AnsiString(const char* text, BSTR* out);
HRESULT WideString(const std::wstring& text, BSTR* out);
void SetLong(VARIANT* out, LONG value);

}  // namespace glossa
