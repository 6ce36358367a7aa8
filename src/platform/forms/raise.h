#pragma once
// Input as the user gives it, for the host and for tests. Mouse events reach
// only a control that is visible and enabled (and so are its containers); a
// press on a control that can take the focus gives it the focus first. Keys
// go to the focused control, through the form's own handler first while the
// form's KeyPreview is on; a handler that sets the code to 0 swallows the key.
// Key functions return the code as the last handler left it.
#include <string>

namespace kelmar {

class Control;
class Form;
class TextBox;
class WebBrowser;

void RaiseClick(Control& control);
void RaiseDblClick(Control& control);
void RaiseMouseDown(Control& control, int button, int shift, double x, double y);
void RaiseMouseMove(Control& control, int button, int shift, double x, double y);
void RaiseMouseUp(Control& control, int button, int shift, double x, double y);

// On the form's own surface.
void RaiseClick(Form& form);
void RaiseDblClick(Form& form);
void RaiseMouseDown(Form& form, int button, int shift, double x, double y);
void RaiseMouseMove(Form& form, int button, int shift, double x, double y);
void RaiseMouseUp(Form& form, int button, int shift, double x, double y);

int RaiseKeyDown(Form& form, int keyCode, int shift);
int RaiseKeyUp(Form& form, int keyCode, int shift);
int RaiseKeyPress(Form& form, int keyAscii);

void RaiseChange(TextBox& textBox);

void RaiseDownloadComplete(WebBrowser& browser);
void RaiseDocumentComplete(WebBrowser& browser, const std::string& url);
void RaiseNavigateError(WebBrowser& browser, const std::string& url, int statusCode);

}  // namespace kelmar
