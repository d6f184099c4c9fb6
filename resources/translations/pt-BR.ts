<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>não é um arquivo comum, nada foi lido</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>não pode ser aberto (%1), nada foi lido</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 bytes é demais para uma placa (no máximo %2), nada foi lido</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>grande demais: os %1 componentes e %2 pinos lidos até agora já precisam de mais que os %3 MiB que uma placa pode usar; nada foi lido</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>a placa precisaria de cerca de %1 MiB, mais que os %2 MiB que uma placa pode usar; nada foi lido</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>texto simples, não um arquivo .brd codificado; nada foi lido</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>nenhuma seção (Format, Parts, Pins, Nails) encontrada, não é um arquivo .brd; nada foi lido</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>%n linha ignorada por ter poucos campos (primeira: linha %1)</numerusform>
            <numerusform>%n linhas ignoradas por terem poucos campos (primeira: linha %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n campo que não é número ou está fora do intervalo foi lido como 0 (primeiro: linha %1)</numerusform>
            <numerusform>%n campos que não são números ou estão fora do intervalo foram lidos como 0 (primeiro: linha %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>%n pino ignorado porque seu número de componente não indica nenhum componente lido antes (primeiro: linha %1)</numerusform>
            <numerusform>%n pinos ignorados porque seu número de componente não indica nenhum componente lido antes (primeiro: linha %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>o contorno da placa tem %n ponto, são necessários pelo menos 3; nenhum contorno é desenhado</numerusform>
            <numerusform>o contorno da placa tem %n pontos, são necessários pelo menos 3; nenhum contorno é desenhado</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>nenhum componente</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n componente sem pinos não é desenhado (primeiro: %1)</numerusform>
            <numerusform>%n componentes sem pinos não são desenhados (primeiro: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>%n componente do lado %1 com pinos fora do quadro da placa foi deixado de fora (primeiro: %2)</numerusform>
            <numerusform>%n componentes do lado %1 com pinos fora do quadro da placa foram deixados de fora (primeiro: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>%n nome com mais de %1 bytes cortado para esse tamanho (primeiro: linha %2)</numerusform>
            <numerusform>%n nomes com mais de %1 bytes cortados para esse tamanho (primeiro: linha %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Não há nenhum conjunto SmartBox ao qual adicionar esta medição. Crie um conjunto ou mostre um conjunto salvo e edite-o.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>Não foi possível ler o conjunto SmartBox.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Nome da linha</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Ocultar nomes dos componentes</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Mostrar nomes dos componentes</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Ocultar nomes dos pinos</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Mostrar nomes dos pinos</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Ocultar pinos sem conexão</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Mostrar pinos sem conexão</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Ocultar contatos de terra</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Mostrar contatos de terra</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Ocultar valores de diodo</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Mostrar valores de diodo</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Ocultar valores SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Mostrar valores SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Ocultar esquema elétrico</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Mostrar esquema elétrico</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Nome do componente</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Nome do pino</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Valores de diodo</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>Valores SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Mostrar / ocultar lado A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Mostrar / ocultar lado B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Mostrar os dois lados</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Redefinir rotação</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Conjuntos %1 a %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Abrir BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Celulares</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tablets</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Abrir arquivo de placa</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>Arquivos BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Cursor: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Nome do pino: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Nome da linha: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>O pino tem contato nos dois lados.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>O pino [%1] tem contato nos dois lados.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>O pino tem contato apenas no lado %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>O pino [%1] tem contato apenas no lado %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Atualização disponível!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Há uma atualização disponível!
Acesse o &lt;a href="%1"&gt;site&lt;/a&gt; do Norvane para baixá-la.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Abrir arquivo PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Arquivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Mostrar lado A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Mostrar lado B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Mostrar os dois lados</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Mostrar / ocultar nome do componente</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Mostrar / ocultar nome do pino</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Mostrar / ocultar ilhas sem conexão</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Mostrar / ocultar ilhas de terra</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Mostrar / ocultar valores de diodo</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Redefinir rotação</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Lado A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Lado B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Não foi possível ler o arquivo de placa "%1".</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>O arquivo de placa "%1" só pôde ser lido em parte; a placa mostra o que foi lido.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>As medições SmartBox do conjunto que está sendo criado ou editado não foram salvas. Começar um novo conjunto e deixá-las sem salvar?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>Não foi possível ler o conjunto SmartBox, por isso nada foi salvo.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>O conjunto SmartBox em edição não está mais salvo; nada foi salvo.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>As medições SmartBox do conjunto que está sendo criado ou editado não foram salvas. Sair e deixá-las sem salvar?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>As medições SmartBox do conjunto que está sendo criado ou editado não foram salvas. Mostrar outro conjunto e deixá-las sem salvar?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>conjunto antigo, compartilhado por todos os arquivos .brd</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>conjunto antigo, compartilhado por todos os tablets</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>Não é possível listar os conjuntos SmartBox.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Versão mais recente: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>conjunto antigo, sua chave pode ser compartilhada por outro arquivo .brd</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>conjunto antigo, compartilhado com %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>Não é possível criar o banco de dados SmartBox em "%1": a pasta é somente leitura.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>O banco de dados SmartBox não pode ficar em "%1": "%2" é um arquivo, não uma pasta.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Carregando %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Esquemas elétricos</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Registro de alterações</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;O Norvane é um software &lt;b&gt;gratuito&lt;/b&gt;. Encontrou um defeito? &lt;a href="%1"&gt;Relate-o&lt;/a&gt; ou &lt;a href="%2"&gt;converse com quem o desenvolve&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Você pode apoiar esse trabalho &lt;a href="%3"&gt;todo mês&lt;/a&gt;, com &lt;a href="%4"&gt;uma doação única&lt;/a&gt; ou &lt;a href="%5"&gt;em bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Obrigado por usar o Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Bem-vindo ao Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Tradutores:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Árabe: equipe Norvane.&lt;br&gt;Khmer: equipe Norvane.&lt;br&gt;Croata: equipe Norvane.&lt;br&gt;Dinamarquês: equipe Norvane.&lt;br&gt;Finlandês: equipe Norvane.&lt;br&gt;Francês: equipe Norvane.&lt;br&gt;Alemão: equipe Norvane.&lt;br&gt;Húngaro: equipe Norvane.&lt;br&gt;Italiano: equipe Norvane.&lt;br&gt;Lituano: equipe Norvane.&lt;br&gt;Norueguês (bokmål): equipe Norvane.&lt;br&gt;Polonês: equipe Norvane.&lt;br&gt;Português do Brasil: equipe Norvane.&lt;br&gt;Russo: equipe Norvane.&lt;br&gt;Esloveno: equipe Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Dividir placa</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Cor sem conexão</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Cor do terra</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Cor ativa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Botão Abrir BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>A suavização melhora a qualidade do desenho</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Mostrar / ocultar o botão Abrir BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Abrir de uma pasta</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Selecione a pasta</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Abrir pasta de PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Abrir de um arquivo</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Abrir arquivo PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Arquivo PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Não foi possível ler o arquivo PDF: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Não é um arquivo PDF, ou está danificado: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>O arquivo PDF está protegido por senha: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>O arquivo PDF está protegido de uma forma não suportada: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>O arquivo PDF tem páginas demais: precisaria de cerca de %1 MiB de memória, mais do que os %2 MiB que um esquema elétrico pode usar: %3</translation>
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
        <translation>Como procuramos os esquemas elétricos</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>O Norvane tentará carregar o esquema elétrico da pasta com o nome predefinido. Se o arquivo não estiver na pasta, tentará carregá-lo do arquivo escolhido para essa placa.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Nomes predefinidos</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Para uma placa aberta de um arquivo .brd, o esquema elétrico é procurado pelo nome desse arquivo, com .pdf no lugar de .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>"%1" está bloqueado por outro programa. Aguarde até que ele termine, ou feche-o lá, e tente novamente.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>"%1" é somente leitura, por isso nada pode ser gravado nele.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>"%1" não é um banco de dados SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>"%1" está danificado e não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>A leitura de "%1" levou mais de %2 segundos e foi interrompida; o arquivo não é um arquivo SmartBox utilizável.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>O disco que contém "%1" está cheio.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>"%1" é uma pasta, não um banco de dados SmartBox.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Não é possível gravar "%1": a pasta dele é somente leitura.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>Não é possível usar "%1": %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Não há pasta de dados do programa para guardar o banco de dados SmartBox.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Não é possível criar a pasta "%1" para o banco de dados SmartBox.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nenhum nome de arquivo foi informado.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>O arquivo "%1" não existe.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>"%1" não é um banco de dados SmartBox: falta a tabela %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>"%1" não é um banco de dados SmartBox: contém outros dados e falta a tabela %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>"%1" não é um banco de dados SmartBox: %2 não é uma tabela comum.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>"%1" não é um banco de dados SmartBox: faltam na tabela %2 as colunas %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>"%1" não é um banco de dados SmartBox: %2 tem colunas calculadas.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>Não é possível gravar "%1": o arquivo está cheio, aqui não pode crescer mais.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Não é possível gravar "%1": %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>Não é possível ler "%1": um diário ao lado dele contém uma gravação interrompida ou em andamento, e não foi possível fazer a cópia necessária para lê-lo como foi salvo pela última vez: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>Não é possível importar "%1": a tabela %2 é de um tipo (WITHOUT ROWID) que não pode ser importado.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>Não é possível usar "%1": a tabela %2 é de um tipo (WITHOUT ROWID) que arquivos SmartBox nunca têm.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Conjuntos de medições individuais são buscados apenas no banco de dados SmartBox principal.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Apenas os conjuntos de medições do banco de dados SmartBox principal ficam em cache.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>O arquivo "%1" foi aberto somente para leitura.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>O conjunto "%1" de "%2" contém valores inválidos; nada foi salvo.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>O conjunto informado está vazio; nada foi salvo.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Já existe um conjunto SmartBox chamado "%1" de "%2", por isso este não foi salvo. Escolha outro nome.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Já estavam salvos lá e não foram gravados de novo: %1 de %2 conjuntos.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>O conjunto nunca foi salvo, por isso não pode ser atualizado.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>O conjunto "%1" de "%2" não está mais salvo; nada foi salvo.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Nenhum conjunto foi informado.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>"%1" contém um conjunto cujo nome ou autor passa de %2 caracteres; nada foi lido dele.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>"%1" está danificado e não pode ser lido: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>O arquivo é mantido como está para que possa ser recuperado; nada será salvo nele até que seja reparado ou movido para outro lugar.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>Não é possível gravar "%1": a pasta "%2" não existe.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>Não é possível gravar "%1": "%2" não é uma pasta.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>"%1" é uma pasta, não um banco de dados SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>"%1" é o próprio banco de dados SmartBox; escolha outro arquivo para exportar.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>Não é possível gravar "%1" agora: "%2", ao lado dele, mostra que um programa está gravando nele ou que uma gravação foi interrompida. Abra primeiro o arquivo nesse programa ou escolha outro arquivo.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Não é possível gravar "%1": a pasta dele é somente leitura.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Não é possível gravar "%1": %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>Não é possível ler "%1": %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>Não é possível gravar "%1": a cópia concluída não pôde tomar o lugar dele.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>um conjunto sem nome legível</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>"%1" de "%2"</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n linha do banco de dados SmartBox contém valores que não podem ser usados e é deixada de fora.</numerusform>
            <numerusform>%n linhas do banco de dados SmartBox contêm valores que não podem ser usados e são deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Conjuntos não listados: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Conjuntos listados sem algumas de suas medições: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Nenhum identificador livre foi encontrado para o conjunto "%1" de "%2"; nada foi salvo.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Nada foi salvo: o que foi gravado em "%1" não pôde ser lido de volta como foi gravado, embora o arquivo esteja íntegro.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>Não é possível gravar "%1": é um link, e os links a partir dele andam em círculo.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>Valor SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Nome da linha</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Valor de tensão</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor de corrente</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Placa %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Falha ao exportar!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Não há valores para exportar!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Falha ao importar!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>O banco de dados de importação está vazio!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Abrir arquivo de banco de dados SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Arquivo de banco de dados (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n linha do arquivo contém valores inválidos e não é listada.</numerusform>
            <numerusform>%n linhas do arquivo contêm valores inválidos e não são listadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Já estavam no arquivo e não foram gravados de novo: %1 de %2 conjuntos.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Já estavam salvos e não foram importados de novo: %1 de %2 conjuntos.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Todos os tablets (conjuntos antigos)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Todos os arquivos .brd (conjuntos antigos)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Arquivo de placa %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>"%1" não contém nenhum conjunto que possa ser importado: %n linha dele contém valores inválidos.</numerusform>
            <numerusform>"%1" não contém nenhum conjunto que possa ser importado: %n linhas dele contêm valores inválidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (conjuntos antigos)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Criar itens SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Não é possível salvar as configurações em "%1". As alterações feitas agora serão perdidas quando o programa for fechado.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>O arquivo de configurações "%1" tem %2 MB, muito mais do que configurações podem ter, por isso não é lido: as configurações padrão são usadas, e as alterações feitas agora serão perdidas quando o programa for fechado. O arquivo é mantido como está.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>O arquivo de configurações "%1" está malformado e não pôde ser lido por inteiro; as configurações padrão são usadas no lugar do que não pôde ser lido.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>O arquivo de configurações "%1" é um link para "%2", que não é um arquivo comum, por isso não é lido nem gravado: as configurações padrão são usadas, e as alterações feitas agora serão perdidas quando o programa for fechado.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>O arquivo de configurações "%1" não é um arquivo comum, por isso não é lido nem gravado: as configurações padrão são usadas, e as alterações feitas agora serão perdidas quando o programa for fechado.</translation>
    </message>
</context>
</TS>
