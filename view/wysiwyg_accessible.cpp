// The accessible object of the entry view: a read-only text whose value is
// the shown entry, without its markup, with the special face's bytes as the
// phonetic characters they show.
#include <new>
#include <string>

#include "view/entry_code_page.h"
#include "view/readable_text.h"
#include "view/wysiwyg_view.h"
#include "winshared/accessible_proxy.h"

namespace glossa {
namespace {

class EntryTextAccessible : public AccessibleProxy {
 public:
  using AccessibleProxy::AccessibleProxy;

  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    const HRESULT checked = Check(child);
    if (FAILED(checked)) return checked;
    static const EntryCodePage codePage;
    const WysiwygView* view = ViewOf(window());
    const std::u16string text = ReadableText(view ? view->text : std::string(), codePage.map);
    return WideString(std::wstring(text.begin(), text.end()), value);
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    VariantInit(role);
    const HRESULT checked = Check(child);
    if (FAILED(checked)) return checked;
    SetLong(role, ROLE_SYSTEM_TEXT);
    return S_OK;
  }

  // The standard states of the window (focusable, focused, unavailable)
  // and read-only: the entry can be read and copied, not edited.
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_POINTER;
    const HRESULT checked = Check(child);
    if (FAILED(checked)) {
      VariantInit(state);
      return checked;
    }
    LONG flags = 0;
    if (SUCCEEDED(AccessibleProxy::get_accState(child, state)) && state->vt == VT_I4) flags = state->lVal;
    if (GetFocus() == window()) flags |= STATE_SYSTEM_FOCUSED;
    SetLong(state, flags | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY);
    return S_OK;
  }

 protected:
  // An object of a view destroyed since is cut off.
  bool Alive() const override {
    const WysiwygView* view = AccessibleProxy::Alive() ? ViewOf(window()) : nullptr;
    return view && view->window == window();
  }
};

AccessibleProxy* MakeEntryTextAccessible(HWND window) {
  return new (std::nothrow) EntryTextAccessible(window);
}

}  // namespace

LRESULT AnswerWysiwygGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
  return AnswerGetObject(window, wParam, lParam, MakeEntryTextAccessible);
}

}  // namespace glossa
