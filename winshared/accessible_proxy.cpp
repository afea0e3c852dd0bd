/*
 * Answers a screen reader's request for a window with a reference-counted object that wraps the
 * system's standard accessible object. AnswerGetObject has the object made, hands it to COM and
 * drops its own reference, so from then on the reader's references decide how long it lives.
 * Because that can outlast the window, calls for accessible data test Alive first. Calls that name
 * a child mostly pass through Check and Forward, which send only the control itself on to the
 * standard object. The string helpers at the end build the BSTRs that such objects return.
 */
#include "winshared/accessible_proxy.h"

namespace glossa {
namespace {

// Handing an object to another process (or thread) needs a COM apartment on
// the window's thread. The first request makes the thread a single-threaded
// apartment, and it stays one for the objects handed out to live in; a
// thread that had an apartment already keeps it as it was.
void JoinApartment() {
  // S_FALSE means the thread already had such an apartment, so the extra count is given back at
  // once. After S_OK the count is kept on purpose, since uninitialising would close the apartment
  // under the objects handed out. A thread in another mode gets an error, which adds no count to
  // undo.
  if (CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED) == S_FALSE) CoUninitialize();
}

void SetEmpty(VARIANT* out) {
  VariantInit(out);
  out->vt = VT_EMPTY;
}

}  // namespace

// The interface id is taken from the declaration (__uuidof): the import
// library of oleacc names IID_IAccessible as code, not as the GUID.
AccessibleProxy::AccessibleProxy(HWND window) : window_(window) {
  void* object = nullptr;
  // On success the reference belongs to this object until the destructor releases it. On failure
  // standard_ stays null, which every use of it has to allow for.
  if (SUCCEEDED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), &object))) {
    standard_ = static_cast<IAccessible*>(object);
  }
}

AccessibleProxy::~AccessibleProxy() {
  if (standard_) standard_->Release();
}

HRESULT AccessibleProxy::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three
  // ids.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleProxy::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleProxy::Release() {
  // The result is taken from the decrement itself, because references_ may not be read again once
  // the object is deleted.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT AccessibleProxy::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT AccessibleProxy::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT AccessibleProxy::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT AccessibleProxy::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

bool AccessibleProxy::Alive() const { return IsWindow(window_) != FALSE; }

// An id in any other variant type, even one holding zero, does not count as the control.
bool AccessibleProxy::IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

bool AccessibleProxy::IsOwnChild(const VARIANT& child) const {
  // With the base ChildCount of 0 no id passes; a derived class with 3 children lets 1 to 3
  // through.
  return child.vt == VT_I4 && child.lVal >= 1 && child.lVal <= ChildCount();
}

HRESULT AccessibleProxy::Check(const VARIANT& child) const {
  // The window is tested before the id, so once it is gone even a malformed id yields
  // RPC_E_DISCONNECTED.
  if (!Alive()) return RPC_E_DISCONNECTED;
  return IsSelf(child) || IsOwnChild(child) ? S_OK : E_INVALIDARG;
}

template <typename Call>
HRESULT AccessibleProxy::Forward(const VARIANT& child, Call call) const {
  const HRESULT checked = Check(child);
  if (FAILED(checked)) return checked;
  // Nothing is written to the caller's result here or on the failures above, which is why the
  // callers empty their outputs before they call Forward.
  if (!IsSelf(child)) return S_FALSE;
  return standard_ ? call(standard_) : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleProxy::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  if (!Alive()) return RPC_E_DISCONNECTED;
  // There is no child id to check here, so the liveness test is made directly. Without a standard
  // object the answer is S_FALSE with a null parent, whereas Forward reports
  // DISP_E_MEMBERNOTFOUND.
  return standard_ ? standard_->get_accParent(parent) : S_FALSE;
}

HRESULT AccessibleProxy::get_accChildCount(LONG* count) {
  if (!count) return E_POINTER;
  *count = 0;
  if (!Alive()) return RPC_E_DISCONNECTED;
  *count = ChildCount();
  return S_OK;
}

HRESULT AccessibleProxy::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const HRESULT checked = Check(child);
  if (FAILED(checked)) return checked;
  // The children are simple elements of this object, not objects of their own.
  return IsSelf(child) ? E_INVALIDARG : S_FALSE;
}

HRESULT AccessibleProxy::get_accName(VARIANT child, BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  // Capturing by reference is sound because Forward runs the lambda before it returns and does not
  // store it.
  return Forward(child, [&](IAccessible* s) { return s->get_accName(child, name); });
}

HRESULT AccessibleProxy::get_accValue(VARIANT child, BSTR* value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return Forward(child, [&](IAccessible* s) { return s->get_accValue(child, value); });
}

HRESULT AccessibleProxy::get_accDescription(VARIANT child, BSTR* description) {
  if (!description) return E_POINTER;
  *description = nullptr;
  return Forward(child, [&](IAccessible* s) { return s->get_accDescription(child, description); });
}

HRESULT AccessibleProxy::get_accRole(VARIANT child, VARIANT* role) {
  if (!role) return E_POINTER;
  SetEmpty(role);
  return Forward(child, [&](IAccessible* s) { return s->get_accRole(child, role); });
}

HRESULT AccessibleProxy::get_accState(VARIANT child, VARIANT* state) {
  if (!state) return E_POINTER;
  // VariantInit does not free what the variant held before, so the caller must pass one that owns
  // nothing.
  SetEmpty(state);
  return Forward(child, [&](IAccessible* s) { return s->get_accState(child, state); });
}

HRESULT AccessibleProxy::get_accHelp(VARIANT child, BSTR* help) {
  if (!help) return E_POINTER;
  *help = nullptr;
  return Forward(child, [&](IAccessible* s) { return s->get_accHelp(child, help); });
}

HRESULT AccessibleProxy::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  if (!file || !topic) return E_POINTER;
  *file = nullptr;
  *topic = -1;
  return Forward(child, [&](IAccessible* s) { return s->get_accHelpTopic(file, child, topic); });
}

HRESULT AccessibleProxy::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (!shortcut) return E_POINTER;
  *shortcut = nullptr;
  return Forward(child, [&](IAccessible* s) { return s->get_accKeyboardShortcut(child, shortcut); });
}

HRESULT AccessibleProxy::get_accFocus(VARIANT* child) {
  if (!child) return E_POINTER;
  SetEmpty(child);
  if (!Alive()) return RPC_E_DISCONNECTED;
  return standard_ ? standard_->get_accFocus(child) : S_FALSE;
}

HRESULT AccessibleProxy::get_accSelection(VARIANT* children) {
  if (!children) return E_POINTER;
  SetEmpty(children);
  if (!Alive()) return RPC_E_DISCONNECTED;
  return standard_ ? standard_->get_accSelection(children) : S_FALSE;
}

HRESULT AccessibleProxy::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (!action) return E_POINTER;
  *action = nullptr;
  return Forward(child, [&](IAccessible* s) { return s->get_accDefaultAction(child, action); });
}

HRESULT AccessibleProxy::accSelect(LONG flags, VARIANT child) {
  return Forward(child, [&](IAccessible* s) { return s->accSelect(flags, child); });
}

HRESULT AccessibleProxy::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  *left = *top = *width = *height = 0;
  return Forward(child, [&](IAccessible* s) { return s->accLocation(left, top, width, height, child); });
}

HRESULT AccessibleProxy::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  SetEmpty(end);
  // The starting element is what gets checked: navigation from one of the control's children ends
  // with S_FALSE and an empty result.
  return Forward(start, [&](IAccessible* s) { return s->accNavigate(direction, start, end); });
}

HRESULT AccessibleProxy::accHitTest(LONG x, LONG y, VARIANT* child) {
  if (!child) return E_POINTER;
  SetEmpty(child);
  if (!Alive()) return RPC_E_DISCONNECTED;
  return standard_ ? standard_->accHitTest(x, y, child) : S_FALSE;
}

HRESULT AccessibleProxy::accDoDefaultAction(VARIANT child) {
  return Forward(child, [&](IAccessible* s) { return s->accDoDefaultAction(child); });
}

HRESULT AccessibleProxy::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT AccessibleProxy::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, AccessibleProxy* (*make)(HWND)) {
  // The object id is a 32-bit signed number, however lParam was widened.
  if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
    // The apartment must exist before LresultFromObject prepares the object for use from another
    // process.
    JoinApartment();
    if (AccessibleProxy* object = make(window)) {
      // A new object starts with a count of 1, owned by this function. LresultFromObject takes
      // what references it needs, so the Release below is due whether it succeeded or not; after a
      // failure it destroys the object.
      const LRESULT result =
          LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
      object->Release();
      // Zero and negative values (failure codes) are no usable answer and fall through to the
      // default window procedure.
      if (result > 0) return result;
    }
  }
  return DefWindowProcA(window, WM_GETOBJECT, wParam, lParam);
}

HRESULT AnsiString(const char* text, BSTR* out) {
  *out = nullptr;
  if (!text || !*text) return S_FALSE;
  // A source length of -1 makes the count include the terminator: "ab" gives 3, and the resize
  // below leaves 2 characters. A count of 0 is a failed conversion.
  const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (length <= 1) return S_FALSE;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
  wide.resize(static_cast<size_t>(length - 1));
  return WideString(wide, out);
}

HRESULT WideString(const std::wstring& text, BSTR* out) {
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

void SetLong(VARIANT* out, LONG value) {
  VariantInit(out);
  out->vt = VT_I4;
  out->lVal = value;
}

}  // namespace glossa
