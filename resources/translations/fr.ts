<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>pas un fichier ordinaire, rien n’a été lu</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>impossible à ouvrir (%1), rien n’a été lu</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 octets, c’est trop pour une carte (au plus %2), rien n’a été lu</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>impossible à lire (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>trop grand : les %1 composants et %2 broches lus jusqu’ici occupent déjà plus que les %3 Mio permis pour une carte ; rien n’a été lu</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>la carte demanderait environ %1 Mio, plus que les %2 Mio permis pour une carte ; rien n’a été lu</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>texte brut, pas un fichier .brd codé ; rien n’a été lu</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>aucune section (Format, Parts, Pins, Nails) trouvée, pas un fichier .brd ; rien n’a été lu</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>%n ligne ignorée, trop peu de champs (première : ligne %1)</numerusform>
            <numerusform>%n lignes ignorées, trop peu de champs (première : ligne %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n champ non numérique ou hors limites lu comme 0 (premier : ligne %1)</numerusform>
            <numerusform>%n champs non numériques ou hors limites lus comme 0 (premier : ligne %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>%n broche ignorée, son numéro de composant ne désigne aucun composant lu avant elle (première : ligne %1)</numerusform>
            <numerusform>%n broches ignorées, leur numéro de composant ne désigne aucun composant lu avant elles (première : ligne %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>le contour de la carte a %n point, il en faut au moins 3 ; aucun contour n’est dessiné</numerusform>
            <numerusform>le contour de la carte a %n points, il en faut au moins 3 ; aucun contour n’est dessiné</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>aucun composant</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n composant sans broches n’est pas dessiné (premier : %1)</numerusform>
            <numerusform>%n composants sans broches ne sont pas dessinés (premier : %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>%n composant de la face %1 écarté, ses broches sortent du cadre de la carte (premier : %2)</numerusform>
            <numerusform>%n composants de la face %1 écartés, leurs broches sortent du cadre de la carte (premier : %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>%n nom de plus de %1 octets tronqué à cette longueur (premier : ligne %2)</numerusform>
            <numerusform>%n noms de plus de %1 octets tronqués à cette longueur (premier : ligne %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Aucun jeu SmartBox ne peut recevoir cette mesure. Créez un jeu de mesures, ou affichez un jeu enregistré et modifiez-le.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>Impossible de lire le jeu SmartBox.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Nom de ligne</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Composant</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Masquer les noms des composants</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Afficher les noms des composants</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Masquer les noms des broches</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Afficher les noms des broches</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Masquer les broches non connectées</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Afficher les broches non connectées</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Masquer les contacts de masse</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Afficher les contacts de masse</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Masquer les valeurs diode</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Afficher les valeurs diode</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Masquer les valeurs SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Afficher les valeurs SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Masquer le schéma</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Afficher le schéma</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Nom du composant</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Nom de broche</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Valeurs diode</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>Valeurs SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Afficher / masquer la face A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Afficher / masquer la face B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Afficher les deux faces</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Réinitialiser la rotation</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Jeux %1 à %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Ouvrir BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tablettes</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Ouvrir un fichier de carte</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>Fichiers BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Curseur : %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Nom de broche : %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Nom de ligne : %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>La broche a un contact sur les deux faces.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>La broche [%1] a un contact sur les deux faces.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>La broche n’a de contact que sur la face %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>La broche [%1] n’a de contact que sur la face %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Mise à jour disponible !</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Une mise à jour est disponible !
Rendez-vous sur le &lt;a href="%1"&gt;site web&lt;/a&gt; de Norvane pour la télécharger.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Ouvrir un fichier PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Afficher la face A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Afficher la face B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Afficher les deux faces</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Afficher / masquer le nom du composant</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Afficher / masquer le nom de broche</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Afficher / masquer les pastilles non connectées</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Afficher / masquer les pastilles de masse</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Afficher / masquer les valeurs diode</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Réinitialiser la rotation</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Face A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Face B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Le fichier de carte « %1 » n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Le fichier de carte « %1 » n’a pu être lu qu’en partie ; la carte montre ce qui a été lu.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Les mesures SmartBox du jeu en cours de création ou de modification ne sont pas enregistrées. Commencer un nouveau jeu de mesures sans les enregistrer ?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>Impossible de lire le jeu SmartBox ; rien n’a donc été enregistré.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Le jeu SmartBox en cours de modification n’est plus enregistré ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Les mesures SmartBox du jeu en cours de création ou de modification ne sont pas enregistrées. Quitter sans les enregistrer ?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Les mesures SmartBox du jeu en cours de création ou de modification ne sont pas enregistrées. Afficher un autre jeu de mesures sans les enregistrer ?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>ancien jeu de mesures, commun à tous les fichiers .brd</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>ancien jeu de mesures, commun à toutes les tablettes</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>Impossible de lister les jeux SmartBox.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Dernière version : %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>ancien jeu de mesures, sa clé peut être commune à un autre fichier .brd</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>ancien jeu de mesures, commun avec %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>Impossible de créer la base SmartBox dans « %1 » : le dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>La base SmartBox ne peut pas être placée dans « %1 » : « %2 » est un fichier, pas un dossier.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Chargement de %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schémas</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane est un logiciel &lt;b&gt;gratuit&lt;/b&gt;. Vous avez trouvé un défaut ? &lt;a href="%1"&gt;Signalez-le&lt;/a&gt; ou &lt;a href="%2"&gt;parlez à ceux qui le font&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Vous pouvez soutenir ce travail &lt;a href="%3"&gt;chaque mois&lt;/a&gt;, par &lt;a href="%4"&gt;un don ponctuel&lt;/a&gt; ou &lt;a href="%5"&gt;en bitcoins&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Merci d’utiliser Norvane !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Bienvenue dans Norvane !</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Traducteurs :</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabe : l’équipe Norvane.&lt;br&gt;Khmer : l’équipe Norvane.&lt;br&gt;Croate : l’équipe Norvane.&lt;br&gt;Danois : l’équipe Norvane.&lt;br&gt;Finnois : l’équipe Norvane.&lt;br&gt;Français : l’équipe Norvane.&lt;br&gt;Allemand : l’équipe Norvane.&lt;br&gt;Hongrois : l’équipe Norvane.&lt;br&gt;Italien : l’équipe Norvane.&lt;br&gt;Lituanien : l’équipe Norvane.&lt;br&gt;Norvégien (bokmål) : l’équipe Norvane.&lt;br&gt;Polonais : l’équipe Norvane.&lt;br&gt;Portugais (Brésil) : l’équipe Norvane.&lt;br&gt;Russe : l’équipe Norvane.&lt;br&gt;Slovène : l’équipe Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Division de la carte</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Couleur non connecté</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Couleur de masse</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Couleur active</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Bouton Ouvrir BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>L’anticrénelage améliore la qualité du dessin</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Afficher / masquer le bouton Ouvrir BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Ouvrir depuis un dossier</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Choisissez le dossier</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Ouvrir le dossier PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Ouvrir depuis un fichier</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Ouvrir un fichier PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Impossible de lire le fichier PDF : %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Ce n’est pas un fichier PDF, ou il est endommagé : %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>Le fichier PDF est protégé par un mot de passe : %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>Le fichier PDF est protégé d’une manière non prise en charge : %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>Le fichier PDF a trop de pages : il lui faudrait environ %1 Mio de mémoire, plus que les %2 Mio permis pour un schéma : %3</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>"RTL" for languages written right to left, "LTR" for all others.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>How we search for schematics</source>
        <translation>Comment nous cherchons les schémas</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane essaie de charger le schéma depuis le dossier, sous le nom prédéfini. Si le fichier n’y est pas, il essaie le fichier choisi pour cette carte.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Noms prédéfinis</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Pour une carte ouverte depuis un fichier .brd, le schéma est cherché sous le nom de ce fichier, avec .pdf à la place de .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>« %1 » est verrouillé par un autre programme. Attendez qu’il ait terminé ou fermez-le dans ce programme, puis réessayez.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>« %1 » est en lecture seule ; rien ne peut y être écrit.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>« %1 » n’est pas une base SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>« %1 » est endommagé et ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>La lecture de « %1 » a pris plus de %2 secondes et a été interrompue ; le fichier n’est pas un fichier SmartBox utilisable.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Le disque qui contient « %1 » est plein.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>« %1 » est un dossier, pas une base SmartBox.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Impossible d’écrire « %1 » : son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>Impossible d’utiliser « %1 » : %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Aucun dossier de données du programme ne peut accueillir la base SmartBox.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Impossible de créer le dossier « %1 » pour la base SmartBox.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n’a été indiqué.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Le fichier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>« %1 » n’est pas une base SmartBox : la table %2 manque.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>« %1 » n’est pas une base SmartBox : elle contient d’autres données et la table %2 manque.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>« %1 » n’est pas une base SmartBox : %2 n’est pas une simple table.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>« %1 » n’est pas une base SmartBox : il manque à la table %2 les colonnes %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>« %1 » n’est pas une base SmartBox : %2 a des colonnes calculées.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>Impossible d’écrire « %1 » : le fichier est plein, il ne peut plus grandir ici.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>Impossible de lire « %1 » : un journal à côté contient une écriture interrompue ou en cours, et la copie nécessaire pour le lire tel qu’il a été enregistré en dernier n’a pas pu être faite : %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>Impossible d’importer « %1 » : la table %2 est d’un type (WITHOUT ROWID) qui ne peut pas être importé.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>Impossible d’utiliser « %1 » : la table %2 est d’un type (WITHOUT ROWID) que les fichiers SmartBox n’ont jamais.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Un jeu de mesures seul n’est recherché que dans la base SmartBox principale.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Seuls les jeux de mesures de la base SmartBox principale sont mis en cache.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Le fichier « %1 » a été ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Le jeu « %1 » de « %2 » contient des valeurs non valides ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Le jeu de mesures reçu est vide ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Un jeu SmartBox nommé « %1 » de « %2 » est déjà enregistré ; celui-ci ne l’a donc pas été. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Déjà présents à cet endroit, donc non réécrits : %1 sur %2 jeux de mesures.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Le jeu de mesures n’a jamais été enregistré ; il ne peut donc pas être mis à jour.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Le jeu « %1 » de « %2 » n’est plus enregistré ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Aucun jeu de mesures n’a été indiqué.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>« %1 » contient un jeu dont le nom ou l’auteur dépasse %2 caractères ; rien n’en a été lu.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>« %1 » est endommagé et ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Le fichier est laissé tel quel pour pouvoir être récupéré ; rien n’y sera enregistré tant qu’il n’aura pas été réparé ou déplacé.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>Impossible d’écrire « %1 » : le dossier « %2 » n’existe pas.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>Impossible d’écrire « %1 » : « %2 » n’est pas un dossier.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>« %1 » est un dossier, pas une base SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>« %1 » est la base SmartBox elle-même ; choisissez un autre fichier pour l’export.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>Impossible d’écrire « %1 » pour l’instant : « %2 », à côté, indique qu’un programme y écrit ou qu’une écriture a été interrompue. Ouvrez d’abord le fichier dans ce programme, ou choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Impossible d’écrire « %1 » : son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>Impossible d’écrire « %1 » : la copie terminée n’a pas pu prendre sa place.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>un jeu sans nom lisible</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>« %1 » de « %2 »</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n ligne de la base SmartBox contient des valeurs inutilisables et est laissée de côté.</numerusform>
            <numerusform>%n lignes de la base SmartBox contiennent des valeurs inutilisables et sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Jeux non affichés : %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Jeux affichés sans certaines de leurs mesures : %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Aucun identifiant libre n’a été trouvé pour le jeu « %1 » de « %2 » ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Rien n’a été enregistré : ce qui a été écrit dans « %1 » n’a pas pu être relu tel qu’il a été écrit, bien que le fichier soit intact.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>Impossible d’écrire « %1 » : c’est un lien, et les liens qui en partent tournent en rond.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>Valeur SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Nom de ligne</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Valeur de tension</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valeur de courant</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Échec de l’exportation !</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Aucune valeur à exporter !</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Échec de l’importation !</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>La base à importer est vide !</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Ouvrir un fichier de base SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Fichier de base de données (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n ligne du fichier contient des valeurs non valides et n’est pas affichée.</numerusform>
            <numerusform>%n lignes du fichier contiennent des valeurs non valides et ne sont pas affichées.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Déjà présents dans le fichier, donc non réécrits : %1 sur %2 jeux de mesures.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Déjà enregistrés, donc non réimportés : %1 sur %2 jeux de mesures.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Toutes les tablettes (anciens jeux de mesures)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Tous les fichiers .brd (anciens jeux de mesures)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Fichier de carte %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>« %1 » ne contient aucun jeu de mesures importable : %n ligne contient des valeurs non valides.</numerusform>
            <numerusform>« %1 » ne contient aucun jeu de mesures importable : %n lignes contiennent des valeurs non valides.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (anciens jeux de mesures)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Créer des éléments SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Impossible d’enregistrer les paramètres dans « %1 ». Les modifications faites maintenant seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Le fichier de paramètres « %1 » fait %2 Mo, bien plus que ne peuvent en faire des paramètres ; il n’est donc pas lu : les paramètres par défaut sont utilisés, et les modifications faites maintenant seront perdues à la fermeture du programme. Le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Le fichier de paramètres « %1 » est mal formé et n’a pas pu être lu entièrement ; les paramètres par défaut remplacent ce qui n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Le fichier de paramètres « %1 » est un lien vers « %2 », qui n’est pas un fichier ordinaire ; il n’est donc ni lu ni écrit : les paramètres par défaut sont utilisés, et les modifications faites maintenant seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Le fichier de paramètres « %1 » n’est pas un fichier ordinaire ; il n’est donc ni lu ni écrit : les paramètres par défaut sont utilisés, et les modifications faites maintenant seront perdues à la fermeture du programme.</translation>
    </message>
</context>
</TS>
