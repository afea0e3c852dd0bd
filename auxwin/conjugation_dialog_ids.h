/* Control ids of the conjugation dialog CONJUG. Plain defines, shared with
   the resource script. */
#ifndef GLOSSA_MORPH_CONJUGATION_DIALOG_IDS_H
#define GLOSSA_MORPH_CONJUGATION_DIALOG_IDS_H

/* Tenses of the dictionary's language. */
#define CONJ_TENSE_LIST 120
/* Forms of the selected tense, one line per person. */
#define CONJ_FORM_LIST 121
/* Copies the form of the selected line. */
#define CONJ_COPY 122

#endif
